#pragma once
// Free roam's part of "MainGameCareer": its own savanna, herd, rivals and daylight.
namespace engine {
class SceneManager;
class World;
}  // namespace engine

class GameManager;

void BuildFreeRoamArea(engine::World& world, GameManager& gm);
// The herd animals free roam spawns after each kill, and the rival fighters of its spawner.
void RegisterFreeRoamTemplates(engine::SceneManager& scenes);
