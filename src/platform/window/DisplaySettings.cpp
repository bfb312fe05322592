#include "platform/window/DisplaySettings.h"

#include <algorithm>
#include <array>

#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr std::array kFrameCaps{30, 60, 120, DisplaySettings::kUnlimited};
constexpr float kStillFrameRate = 60.0f;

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

int DisplaySettingsReader::ReadChoice(const SavedState& store, const std::string& key, int fallback,
                                      bool (*valid)(int), const char* choices,
                                      std::optional<SavedState::Value>& seen) {
    if (key.empty()) return fallback;
    const std::optional<SavedState::Value> raw = store.Raw(key);
    if (!raw) return fallback;
    const auto* value = std::get_if<std::int32_t>(&*raw);
    if (value && valid(*value)) {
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
    return s;
}

int ClampUiScale(int percent) {
    return std::clamp(percent, DisplaySettings::kUiScaleMin, DisplaySettings::kUiScaleMax);
}

float ShortestFrameSeconds(int frameCap, bool drewFrame) {
    const float still = 1.0f / kStillFrameRate;
    if (frameCap <= 0) return drewFrame ? 0.0f : still;
    const float capped = 1.0f / static_cast<float>(frameCap);
    return drewFrame ? capped : std::max(capped, still);
}

}  // namespace engine
