#pragma once
// The 3D side of "MainGameCareer": cameras, the lion, the twenty level objects built from the
// level files.
#include "career/CareerLevelData.h"

namespace engine {
class GameObject;
class NavSurface;
class World;
}  // namespace engine

class GameManager;

// Every lion object the HUD and the play controller need.
struct LionParts {
    engine::GameObject* lion = nullptr;
    engine::GameObject* normalAttack = nullptr;
};

void BuildCameras(engine::World& world, GameManager& gm);
LionParts BuildLion(engine::World& world, GameManager& gm);
// One level object per career level index; indices without a level file stay empty.
// Returns the level data, for the parts built later (the tutorials on the HUD).
std::vector<std::optional<CareerLevelData>> BuildCareerLevels(engine::World& world,
                                                              GameManager& gm);
// The ground, the scenery and its navmesh under parent; returns the navmesh's surface.
engine::NavSurface* BuildGround(engine::World& world, engine::GameObject* parent,
                                const SceneryData& scenery, const std::string& navName);

// The lion's stat events feed the HUD's bars and labels; its death loses the play.
void WireLionToHud(GameManager& gm, const LionParts& lion);
