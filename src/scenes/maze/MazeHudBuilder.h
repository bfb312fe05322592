#pragma once
// The maze's screen: pause and guide buttons, one status row per stage, the objective and
// pause panels.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

class DrawAndStopInputs;
class LevelManager_MazeMode;

inline constexpr int kMazeMostStages = 4;

// Returns the stage rows (children: 0 the ball, 1 "to do", 2 "done"); the first `stages` are on.
std::vector<engine::GameObject*> BuildMazeHud(engine::World& world, LevelManager_MazeMode& flow,
                                              DrawAndStopInputs& guide, int stages);
