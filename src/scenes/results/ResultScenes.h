#pragma once
// The two result screens a play ends on.
class LevelCompleteManager;
class LevelFailManager;
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kLevelCompleteScene = "LevelCompleteScene";
inline constexpr const char* kLevelFailScene = "LevelFailScene";

// Each scene: the long-lived copies, the screen, and the scene's reward pop-up.
void BuildLevelCompleteScene(engine::World& world);
void BuildLevelFailScene(engine::World& world);

// The screens alone (each on its root "Canvas"), for scenes put together
// differently.
LevelCompleteManager* AddLevelCompleteScreen(engine::World& world);
LevelFailManager* AddLevelFailScreen(engine::World& world);

}  // namespace scenes
