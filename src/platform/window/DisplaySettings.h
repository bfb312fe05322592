#pragma once
// The player's display choices, kept in the saved state under keys the game names: how the
// window shows (windowed, full screen, borderless full screen), vsync, the frame cap, the UI
// scale and whether the game keeps running when the window loses its focus. The window reads
// them every frame and applies a change at once; a stored value that is not one of the
// choices counts as the default and is reported once.
#include <optional>
#include <string>
#include <vector>

#include "platform/store/SavedState.h"

namespace engine {

enum class DisplayMode { Windowed = 0, Fullscreen = 1, Borderless = 2 };
const char* DisplayModeName(DisplayMode mode);  // "windowed", "full screen", "borderless"

// A windowed size in screen units, saved as "1280x720".
struct WindowResolution {
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    std::string ToString() const;  // "1280x720"
    // Reads "1280x720"; anything else gives nothing.
    static std::optional<WindowResolution> Parse(const std::string& text);
    bool operator==(const WindowResolution&) const = default;
};

struct DisplaySettings {
    static constexpr int kUiScaleMin = 80;  // per cent
    static constexpr int kUiScaleMax = 150;
    static constexpr int kUnlimited = 0;     // the frame cap that caps nothing
    static constexpr int kTextSizeMin = 80;  // per cent
    static constexpr int kTextSizeMax = 150;

    DisplayMode mode = DisplayMode::Windowed;
    bool vsync = true;
    int frameCap = 60;  // frames a second: 30, 60, 120 or kUnlimited
    int uiScale = 100;  // per cent, kUiScaleMin..kUiScaleMax
    bool runInBackground = false;
    WindowResolution resolution;  // the windowed size; empty keeps the size the window has
    int textSize = 100;           // per cent, kTextSizeMin..kTextSizeMax

    bool operator==(const DisplaySettings&) const = default;
};

// The saved keys, named by the game. An empty name leaves that setting at its default.
struct DisplaySettingKeys {
    std::string mode;
    std::string vsync;
    std::string frameCap;
    std::string uiScale;
    std::string runInBackground;
    std::string resolution;
    std::string textSize;
};

// Reads the settings from the store. A key that holds a value of the wrong type or outside
// its choices gives the default with one log line; the same bad value is not reported again.
class DisplaySettingsReader {
  public:
    explicit DisplaySettingsReader(DisplaySettingKeys keys) : keys_(std::move(keys)) {}

    DisplaySettings Read(const SavedState& store);
    const DisplaySettingKeys& keys() const { return keys_; }

  private:
    struct Reported {
        std::optional<SavedState::Value> mode, vsync, frameCap, uiScale, runInBackground;
        std::optional<SavedState::Value> resolution, textSize;
    };
    WindowResolution ReadResolution(const SavedState& store);
    int ReadTextSize(const SavedState& store);
    int ReadChoice(const SavedState& store, const std::string& key, int fallback,
                   bool (*valid)(int), const char* choices, std::optional<SavedState::Value>& seen);

    DisplaySettingKeys keys_;
    Reported reported_;
};

// The UI scale a slider or a command asks for, kept inside its range.
int ClampUiScale(int percent);
int ClampTextSize(int percent);

// The windowed sizes the display offers (its modes no larger than the desktop, smallest
// first); without a display, a few common sizes.
std::vector<WindowResolution> OfferedResolutions();

// The shortest a frame may last, in seconds. A frame that drew nothing still waits out a
// 60 Hz frame whatever the cap, so a still screen never spins the processor.
float ShortestFrameSeconds(int frameCap, bool drewFrame);

// When the next frame ends, after one due to end at `due`, for frames at least `step` long
// (seconds on a steady clock, `now` the time the frame's work ended). Frames keep to a
// schedule rather than each counting from its own start: a sleep lasts whole milliseconds and
// the system adds to it, and a frame that ends late leaves the next ones less to wait, so the
// cap holds on average instead of always falling short of it. Behind by more than a few
// frames (a real stall), the schedule starts anew from `now` rather than rushing to catch up.
double NextFrameDue(double due, double step, double now);

}  // namespace engine
