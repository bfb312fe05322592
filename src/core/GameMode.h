#pragma once
// The game's modes: the values of the saved "CurrentMode" (the mode of the play being entered
// or played) and how many levels each has.
namespace game_mode {

inline constexpr int kCareerMode = 0;
inline constexpr int kMazeMode = 1;
inline constexpr int kFreeRoamMode = 2;

// How many levels each mode has; after the last one a mode starts again at its first.
inline constexpr int kCareerLevelCount = 20;
inline constexpr int kMazeLevelCount = 10;
inline constexpr int kLastCareerLevel = kCareerLevelCount - 1;
inline constexpr int kLastMazeLevel = kMazeLevelCount - 1;

}  // namespace game_mode
