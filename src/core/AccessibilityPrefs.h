#pragma once
// The player's accessibility choices, saved under keys of their own (the text size is read by
// the window with the display settings). Each is read where it is used, so a change shows at
// once. A stored value out of range is clamped, one of the wrong type counts as the default;
// either is reported once.
namespace accessibility {

inline constexpr const char* kColourBlindMarkers = "ColourBlindMarkers";
inline constexpr const char* kCaptions = "Captions";
inline constexpr const char* kScreenShake = "ScreenShake";
inline constexpr const char* kSprintMode = "SprintMode";

inline constexpr int kHoldToSprint = 0;
inline constexpr int kToggleSprint = 1;

// Markers on the minimap, the task icons and the auto-attack markers carry a shape as well as
// their colour.
bool ColourBlindMarkers();
// Sound cues (a hunter fires, a hunter sees the lion, prey nearby, a power ready) show a line
// of text.
bool Captions();
// The camera may shake (off: it never does).
bool ScreenShake();
// kHoldToSprint or kToggleSprint.
int SprintMode();

}  // namespace accessibility
