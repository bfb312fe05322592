#pragma once
// The scripted pieces of a career level, from its level file: checkpoints and their chains,
// prey whose death opens a checkpoint, partners, a rival racer, the cutscenes, and the
// tutorial panels.
#include <optional>
#include <vector>

#include "career/CareerLevelData.h"

namespace engine {
class GameObject;
class SceneManager;
class World;
}  // namespace engine

class GameManager;
class LevelManager_CareerMode;

// Everything of the level object but the tutorial panels (which live on the HUD).
void BuildLevelScript(engine::World& world, engine::GameObject* level,
                      LevelManager_CareerMode& record, const CareerLevelData& data,
                      GameManager& gm);
// The tutorial panels of every level that has one, with the level's tutorial components.
void BuildLevelTutorials(engine::World& world, GameManager& gm,
                         const std::vector<std::optional<CareerLevelData>>& levels);
// The HUD pieces of the scripting and the auto-attack: markers' layer, the "tap a marker"
// picture, the stop button, the partner's health, the cutscene's skip control.
void BuildScriptHud(engine::World& world, GameManager& gm);
// The auto-attack marker copied over every marked prey.
void RegisterAutoAttackMarker(engine::SceneManager& scenes);
