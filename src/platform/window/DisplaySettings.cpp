/*
 * Reads the display settings from saved state, lists window sizes to offer and works out frame
 * timing. Stored values may be missing, of the wrong type or out of range, so each read falls back
 * to something usable and warns once per bad value, remembering in reported_ what it last
 * complained about. The timing functions hold no state: the caller passes in the last due time and
 * whether a frame was drawn.
 */
#include "platform/window/DisplaySettings.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <SDL2/SDL.h>

#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr std::array kFrameCaps{30, 60, 120, DisplaySettings::kUnlimited};
// The highest rate for frames in which nothing was drawn, even when the frame cap is higher or
// unlimited.
constexpr float kStillFrameRate = 60.0f;
// How many steps behind the schedule may fall before NextFrameDue gives up catching up.
constexpr double kCatchUpFrames = 4.0;
constexpr WindowResolution kSmallestWindow{640, 360};
constexpr WindowResolution kLargestWindow{16384, 16384};

// Read casts the accepted int straight to DisplayMode, so this range must match the enum's values.
bool ValidMode(int value) {
    return value >= 0 && value <= 2;
}
bool ValidSwitch(int value) {
    return value == 0 || value == 1;
}
bool ValidFrameCap(int value) {
    return std::find(kFrameCaps.begin(), kFrameCaps.end(), value) != kFrameCaps.end();
}
bool ValidUiScale(int value) {
    return value >= DisplaySettings::kUiScaleMin && value <= DisplaySettings::kUiScaleMax;
}

// Shows the type along with the value, so that a number stored as text can be told apart in the
// log. Whatever is neither int nor float must be a string, as std::get throws otherwise.
std::string Describe(const SavedState::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

const char* DisplayModeName(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Fullscreen:
            return "full screen";
        case DisplayMode::Borderless:
            return "borderless";
        case DisplayMode::Windowed:
            break;
    }
    return "windowed";
}

// Returns the stored int if `valid` accepts it, else the fallback. `seen` holds the last bad value
// warned about for this setting, so reading it over and over logs one line until the value
// changes.
int DisplaySettingsReader::ReadChoice(const SavedState& store, const std::string& key, int fallback,
                                      bool (*valid)(int), const char* choices,
                                      std::optional<SavedState::Value>& seen) {
    if (key.empty()) return fallback;
    const std::optional<SavedState::Value> raw = store.Raw(key);
    if (!raw) return fallback;
    const auto* value = std::get_if<std::int32_t>(&*raw);
    if (value && valid(*value)) {
        // A good value clears the memory, so the same bad value is reported again if it comes
        // back.
        seen.reset();
        return *value;
    }
    if (seen != raw) {
        LogWarn("display: {} holds {}, not an int {}; using {}", key, Describe(*raw), choices,
                fallback);
        seen = raw;
    }
    return fallback;
}

DisplaySettings DisplaySettingsReader::Read(const SavedState& store) {
    const DisplaySettings defaults;
    DisplaySettings s;
    s.mode = static_cast<DisplayMode>(ReadChoice(store, keys_.mode, static_cast<int>(defaults.mode),
                                                 ValidMode, "0-2", reported_.mode));
    s.vsync =
        ReadChoice(store, keys_.vsync, defaults.vsync, ValidSwitch, "0 or 1", reported_.vsync) != 0;
    s.frameCap = ReadChoice(store, keys_.frameCap, defaults.frameCap, ValidFrameCap,
                            "30, 60, 120 or 0", reported_.frameCap);
    s.uiScale = ReadChoice(store, keys_.uiScale, defaults.uiScale, ValidUiScale, "80-150",
                           reported_.uiScale);
    s.runInBackground = ReadChoice(store, keys_.runInBackground, defaults.runInBackground,
                                   ValidSwitch, "0 or 1", reported_.runInBackground) != 0;
    s.resolution = ReadResolution(store);
    s.textSize = ReadTextSize(store);
    return s;
}

WindowResolution DisplaySettingsReader::ReadResolution(const SavedState& store) {
    // An empty result stands for no stored size, which leaves the window's size as it is.
    if (keys_.resolution.empty()) return {};
    const std::optional<SavedState::Value> raw = store.Raw(keys_.resolution);
    if (!raw) return {};
    const auto* text = std::get_if<std::string>(&*raw);
    // A value of another type gives no text and takes the same path as text that does not parse.
    if (const auto parsed = text ? WindowResolution::Parse(*text) : std::nullopt) {
        reported_.resolution.reset();
        return *parsed;
    }
    if (reported_.resolution != raw) {
        LogWarn("display: {} holds {}, not a size like \"1280x720\"; keeping the window's size",
                keys_.resolution, Describe(*raw));
        reported_.resolution = raw;
    }
    return {};
}

// Out of range, the text size is clamped (a hand-edited 200 still means "large").
int DisplaySettingsReader::ReadTextSize(const SavedState& store) {
    const int fallback = DisplaySettings().textSize;
    if (keys_.textSize.empty()) return fallback;
    const std::optional<SavedState::Value> raw = store.Raw(keys_.textSize);
    if (!raw) return fallback;
    const auto* value = std::get_if<std::int32_t>(&*raw);
    // An int is clamped while any other type gives the default, so 200 becomes the largest size
    // and a string becomes the fallback.
    const int wanted = value ? ClampTextSize(*value) : fallback;
    // A value that had to be clamped does not count as good: it is used, but also reported below.
    if (value && wanted == *value) {
        reported_.textSize.reset();
        return wanted;
    }
    if (reported_.textSize != raw) {
        LogWarn("display: {} holds {}, not an int 80-150; using {}", keys_.textSize, Describe(*raw),
                wanted);
        reported_.textSize = raw;
    }
    return wanted;
}

int ClampUiScale(int percent) {
    return std::clamp(percent, DisplaySettings::kUiScaleMin, DisplaySettings::kUiScaleMax);
}

int ClampTextSize(int percent) {
    return std::clamp(percent, DisplaySettings::kTextSizeMin, DisplaySettings::kTextSizeMax);
}

std::string WindowResolution::ToString() const {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Accepts two whole numbers around the first 'x' and nothing else: "1280x720" parses, while
// "1280x", "1280 x720" and "1280x720p" are refused.
std::optional<WindowResolution> WindowResolution::Parse(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    WindowResolution r;
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(text.data(), text.data() + x, r.width);
    const auto h = std::from_chars(text.data() + x + 1, end, r.height);
    // from_chars stops quietly at the first character it cannot use, so the end pointers are
    // checked as well to catch leftovers.
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != end)
        return std::nullopt;
    // Both sides must lie within the limits: "640x360" is accepted and "640x359" is not.
    if (r.width < kSmallestWindow.width || r.height < kSmallestWindow.height ||
        r.width > kLargestWindow.width || r.height > kLargestWindow.height)
        return std::nullopt;
    return r;
}

std::vector<WindowResolution> OfferedResolutions() {
    std::vector<WindowResolution> sizes;
    SDL_DisplayMode desktop;
    // Without SDL video, as in a headless run, or when the query fails, a fixed list is offered
    // instead. Index 0 is the first display.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        const int modes = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < modes; ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
            const WindowResolution r{mode.w, mode.h};
            // A window larger than the desktop would not fit on it.
            if (r.width > desktop.w || r.height > desktop.h) continue;
            if (r.width < kSmallestWindow.width || r.height < kSmallestWindow.height) continue;
            sizes.push_back(r);
        }
        // When no mode qualifies, the desktop's own size is offered so the list is not empty.
        if (sizes.empty()) sizes.push_back({desktop.w, desktop.h});
    } else {
        sizes = {{1280, 720}, {1600, 900}, {1920, 1080}};
    }
    std::sort(sizes.begin(), sizes.end(), [](const WindowResolution& a, const WindowResolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    // Displays list the same size once per refresh rate. unique drops only neighbouring
    // duplicates, so the sort has to come first.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

// The least time a frame should take. With a cap of 120, a drawn frame gets about 8.3 ms and a
// still one 16.7 ms; with a cap of 30 both get 33.3 ms; without a cap a drawn frame does not wait
// at all.
float ShortestFrameSeconds(int frameCap, bool drewFrame) {
    const float still = 1.0f / kStillFrameRate;
    if (frameCap <= 0) return drewFrame ? 0.0f : still;
    const float capped = 1.0f / static_cast<float>(frameCap);
    return drewFrame ? capped : std::max(capped, still);
}

// Counts from the last due time and not from now, so small delays do not add up. With a step of
// 0.01 and a due time of 1.00, at 1.03 the answer is 1.01, already past, so the next frames catch
// up. At 1.06 it is more than four steps behind 1.01 and the schedule restarts from now, which
// avoids a long burst of frames after a stall.
double NextFrameDue(double due, double step, double now) {
    const double next = due + step;
    return step <= 0.0 || next + kCatchUpFrames * step < now ? now : next;
}

}  // namespace engine
