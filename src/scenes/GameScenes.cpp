#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"

void RegisterGameScenes(engine::SceneManager& /*scenes*/) {}

const char* FirstSceneName() { return ""; }
