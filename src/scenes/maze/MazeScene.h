#pragma once

namespace engine {
class SceneManager;
}

// "MazeModeGame": the ten maze levels.
void RegisterMazeScene(engine::SceneManager& scenes);
