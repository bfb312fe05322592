#pragma once
// The fight in "MainGameCareer": the hunters and the tower a level file places, the HUD's
// power bar, power and move buttons and tower slider, and the wiring of the lion's strikes
// and special powers to the play controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

class GameManager;
class LevelManager_CareerMode;
struct CareerLevelData;
struct LionParts;

// Hunters join the level's task objects after its animals; a tower goes first.
void BuildLevelOpponents(engine::World& world, engine::GameObject* level,
                         LevelManager_CareerMode& record, const CareerLevelData& data);

// After the lion and the HUD are built.
void WireCombat(engine::World& world, GameManager& gm, const LionParts& lion);
