#include "platform/render/UiFonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine::render {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin with accents, typographic punctuation, arrows, stars, ticks and crosses.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0152, 0x0153, 0x2010, 0x2027, 0x20AC, 0x20AC,
                                0x2190, 0x2193, 0x2605, 0x2606, 0x2713, 0x2717, 0};

}  // namespace

UiFonts UiFonts::Build(float uiScale) {
    UiFonts fonts;
    fonts.atlas = std::make_unique<ImFontAtlas>();
    fonts.scale = uiScale;
    fonts.dejaVu = std::filesystem::exists(kRegularFont) && std::filesystem::exists(kBoldFont);
    ImFontAtlas& atlas = *fonts.atlas;
    // As tall as the glyphs need, not rounded up to a power of two: up to half of it blank.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (float reference : kReferenceSizes) {
        const float pixels = std::max(8.0f, std::round(reference * uiScale));
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        if (fonts.dejaVu) {
            fonts.regular.push_back(
                atlas.AddFontFromFileTTF(kRegularFont, pixels, &config, kGlyphRanges));
            fonts.bold.push_back(
                atlas.AddFontFromFileTTF(kBoldFont, pixels, &config, kGlyphRanges));
        } else {
            config.SizePixels = pixels;
            fonts.regular.push_back(atlas.AddFontDefault(&config));
            fonts.bold.push_back(fonts.regular.back());
        }
        fonts.pixelSizes.push_back(pixels);
    }
    atlas.Build();
    // The atlas keeps a copy of the face's file for every size; the glyphs are made now.
    atlas.ClearInputData();
    return fonts;
}

ImFont* UiFonts::Font(bool bold, float pixels) const {
    const auto& fonts = bold ? this->bold : regular;
    for (size_t i = 0; i < fonts.size(); ++i)
        if (pixelSizes[i] >= pixels * 0.95f) return fonts[i];
    return fonts.empty() ? nullptr : fonts.back();
}

}  // namespace engine::render
