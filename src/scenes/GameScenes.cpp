/*
 * Pairs each scene name with the function that builds it. The career and maze scenes register
 * themselves through their own functions. FirstSceneName returns the same constant the logo scene
 * is registered under, so the start name cannot drift from the registered one.
 */
#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/FlowScenes.h"
#include "scenes/career/CareerScene.h"
#include "scenes/maze/MazeScene.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/results/ResultScenes.h"

void RegisterGameScenes(engine::SceneManager& manager) {
    manager.RegisterScene(scenes::kLogoScene, scenes::BuildLogoScene);
    manager.RegisterScene("SplashScene", scenes::BuildSplashScene);
    manager.RegisterScene("MainMenu", scenes::BuildMainMenuScene);
    manager.RegisterScene("Quit", scenes::BuildQuitScene);
    RegisterCareerScene(manager);
    RegisterMazeScene(manager);
    manager.RegisterScene(scenes::kLevelCompleteScene, scenes::BuildLevelCompleteScene);
    manager.RegisterScene(scenes::kLevelFailScene, scenes::BuildLevelFailScene);
}

const char* FirstSceneName() {
    return scenes::kLogoScene;
}
