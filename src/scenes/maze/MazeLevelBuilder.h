#pragma once
// One maze level object from its maze file: floor, walls and navmesh, spawn point, the balls,
// holes and doors of its stages, coins, sweeping obstacles, the owner, the end point and its
// celebration.
#include <vector>

#include "maze/LevelManager_MazeMode.h"
#include "maze/MazeData.h"

namespace engine {
class BoxCollider;
class GameObject;
class World;
}  // namespace engine

// Physics layers of a maze: what the guide line's rays and the camera see.
inline constexpr int kMazeGroundLayer = 8;
inline constexpr int kMazeWallLayer = 9;

// What the rest of the scene needs from a built level.
struct MazeLevelParts {
    engine::GameObject* level = nullptr;
    engine::GameObject* spawn = nullptr;
    engine::GameObject* endPoint = nullptr;
    LevelManager_MazeMode::Objects celebration;  // seven
    std::vector<engine::BoxCollider*> blockers;  // door leaves and obstacle arms
};

// statusBars: the HUD's stage rows, one per stage in order.
MazeLevelParts BuildMazeLevel(engine::World& world, engine::GameObject* parent,
                              const MazeData& maze,
                              const std::vector<engine::GameObject*>& statusBars,
                              LevelManager_MazeMode& flow);
