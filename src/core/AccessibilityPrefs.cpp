#include "core/AccessibilityPrefs.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace accessibility {
namespace {

std::string Describe(const engine::SavedState::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(value) + "\"";
}

// A switch (0 or 1) read from the saved state; the last bad value of each key is remembered
// so that reading it every frame reports it once.
int ReadSwitch(const char* key, int fallback) {
    static std::map<std::string, engine::SavedState::Value> reported;
    const std::optional<engine::SavedState::Value> raw = engine::prefs().Raw(key);
    if (!raw) return fallback;
    const auto* value = std::get_if<std::int32_t>(&*raw);
    const int used = value ? std::clamp(*value, 0, 1) : fallback;
    if (value && used == *value) {
        reported.erase(key);
        return used;
    }
    const auto it = reported.find(key);
    if (it == reported.end() || it->second != *raw) {
        engine::LogWarn("accessibility: {} holds {}, not an int 0 or 1; using {}", key,
                        Describe(*raw), used);
        reported[key] = *raw;
    }
    return used;
}

// A switch as last read; read again once another store is in use or some store was written
// (the HUD asks every frame).
struct KeptSwitch {
    const char* key;
    int fallback;
    const engine::SavedState* readFrom = nullptr;
    std::uint64_t readAt = 0;
    int value = 0;

    int Get() {
        const engine::SavedState* store = &engine::prefs();
        const std::uint64_t writes = engine::SavedState::WritesEverywhere();
        if (store != readFrom || writes != readAt) {
            value = ReadSwitch(key, fallback);
            readFrom = store;
            readAt = writes;
        }
        return value;
    }
};

}  // namespace

bool ColourBlindMarkers() {
    static KeptSwitch kept{kColourBlindMarkers, 0};
    return kept.Get() != 0;
}

bool Captions() {
    static KeptSwitch kept{kCaptions, 0};
    return kept.Get() != 0;
}

bool ScreenShake() {
    static KeptSwitch kept{kScreenShake, 1};
    return kept.Get() != 0;
}

int SprintMode() {
    static KeptSwitch kept{kSprintMode, kHoldToSprint};
    return kept.Get();
}

}  // namespace accessibility
