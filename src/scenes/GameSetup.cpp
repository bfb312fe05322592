#include "scenes/GameSetup.h"

void ConfigureGame(engine::Engine& /*engine*/, const GameSetup& /*setup*/) {}
