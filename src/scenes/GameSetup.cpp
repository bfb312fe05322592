#include "scenes/GameSetup.h"

#include "platform/sdk/Sdk.h"

void ConfigureGame(engine::Engine& /*engine*/, const GameSetup& setup) {
    if (setup.remoteConfigFile) engine::sdk::SetRemoteConfigFile(*setup.remoteConfigFile);
    if (setup.adOutcomesFile) engine::sdk::LoadAdOutcomes(*setup.adOutcomesFile);
}
