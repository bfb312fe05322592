#pragma once
// Registers every scene and template of the game with the scene manager.
namespace engine {
class SceneManager;
}

void RegisterGameScenes(engine::SceneManager& scenes);
// The scene a normal start begins with; empty while the game has none.
const char* FirstSceneName();
