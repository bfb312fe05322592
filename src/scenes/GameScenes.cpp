#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/FlowScenes.h"

void RegisterGameScenes(engine::SceneManager& manager) {
    manager.RegisterScene(scenes::kLogoScene, scenes::BuildLogoScene);
    manager.RegisterScene("SplashScene", scenes::BuildSplashScene);
    manager.RegisterScene("MainMenu", scenes::BuildMainMenuPlaceholder);
    manager.RegisterScene("Quit", scenes::BuildQuitScene);
}

const char* FirstSceneName() {
    return scenes::kLogoScene;
}
