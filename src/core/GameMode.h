#pragma once
// The values of the saved "CurrentMode": the mode of the play being entered or played.
namespace game_mode {

inline constexpr int kCareerMode = 0;
inline constexpr int kMazeMode = 1;
inline constexpr int kFreeRoamMode = 2;

}  // namespace game_mode
