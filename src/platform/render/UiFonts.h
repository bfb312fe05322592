#pragma once
// The UI's fonts: DejaVu Sans, regular and bold, rasterised at a few sizes times the UI scale
// into one atlas of alpha texels. Making them needs no ImGui context and touches nothing
// shared, so it can run on another thread while the window opens.
#include <imgui.h>

#include <array>
#include <memory>
#include <vector>

namespace engine::render {

struct UiFonts {
    static constexpr std::array<float, 5> kReferenceSizes{22.0f, 36.0f, 56.0f, 84.0f, 124.0f};

    // Every reference size times uiScale, glyphs rasterised and the atlas packed; ImGui's own
    // font stands in for both weights when DejaVu is not installed.
    static UiFonts Build(float uiScale);

    // The font of that weight rasterised nearest above `pixels` (the largest when none is).
    ImFont* Font(bool bold, float pixels) const;
    bool built() const { return atlas != nullptr; }

    std::unique_ptr<ImFontAtlas> atlas;
    std::vector<ImFont*> regular, bold;
    std::vector<float> pixelSizes;
    float scale = 0.0f;
    bool dejaVu = false;
};

}  // namespace engine::render
