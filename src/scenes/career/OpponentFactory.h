#pragma once
// Builds the armed opponents of career play: hunters with their guns and muzzle, their
// bullets (a template spawned at each shot), and the tower of level 9 with its pieces.
#include "career/CareerLevelData.h"

namespace engine {
class GameObject;
class SceneManager;
class World;
}  // namespace engine

// The template each hunter fires.
inline constexpr const char* kBulletTemplate = "Hunter.Bullet";

engine::GameObject* CreateHunter(engine::World& world, const HunterPlacement& placement,
                                 engine::GameObject* parent);
// The tower named "Tower", its task record "Tower", its contact zone "TowerTrigger" and its
// pieces "TowerChunk (i)".
engine::GameObject* CreateTower(engine::World& world, const TowerPlacement& placement,
                                engine::GameObject* parent);
engine::GameObject* CreateBullet(engine::World& world, engine::GameObject* parent);

void RegisterOpponentTemplates(engine::SceneManager& scenes);
