#pragma once
// Where the player's display settings are saved: the window reads these keys every frame and
// the settings panel writes them.
#include "platform/window/DisplaySettings.h"

namespace display_prefs {

inline engine::DisplaySettingKeys Keys() {
    return {.mode = "DisplayMode",
            .vsync = "VSync",
            .frameCap = "FrameCap",
            .uiScale = "UiScale",
            .runInBackground = "RunInBackground",
            .resolution = "Resolution",
            .textSize = "TextSize"};
}

// The graphics quality (int 0 low, 1 medium, 2 high); absent until the first run chose it.
inline constexpr const char* kGraphicsQuality = "GraphicsQuality";

}  // namespace display_prefs
