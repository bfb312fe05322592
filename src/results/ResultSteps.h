#pragma once
// Steps both result screens share: the single-touch guard, the saved mode and the scenes a
// level leads back to. What they ask of the long-lived services goes through long_lived.
#include <string>

#include "core/GameMode.h"

namespace results {

using game_mode::kCareerMode;
using game_mode::kMazeMode;

inline constexpr const char* kCareerScene = "MainGameCareer";
inline constexpr const char* kMazeScene = "MazeModeGame";
inline constexpr const char* kMenuScene = "MainMenu";

// How long the long loading overlay covers the screen before a play scene loads.
inline constexpr float kLeaveDelaySeconds = 6.0f;
inline constexpr float kPanelDelaySeconds = 1.2f;
inline constexpr float kMusicResumeDelaySeconds = 0.3f;

// A press made with more than one finger on the screen is ignored.
bool MoreThanOneFinger();

int CurrentMode();
// The play scene of a mode: the maze has its own, career and free roam share one.
const char* PlaySceneOf(int mode);

// The result screens' analytics event, "LevelProgression" with a parameter and a value.
void LogProgression(const std::string& parameter, const std::string& value);

// The start event of a result screen: "CareerLevel5" or "MazeLevel2"; empty in free roam.
std::string LevelEventValue(int mode);

}  // namespace results
