// The CPU painter of draw lists behind the icon files: shapes land where they are drawn, in
// their colour, blended over what is under them, inside the clip rectangle only.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/DrawListRaster.h"

namespace {

using engine::render::OffscreenDrawListData;
using engine::render::RasterizeDrawList;

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<std::uint8_t>& rgba, int size, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * size + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

ImDrawList FreshList() {
    ImDrawList list(&OffscreenDrawListData());
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    return list;
}

TEST(DrawListRaster, PaintsShapesInTheirColourBlendedAndClipped) {
    constexpr int kSize = 32;
    ImDrawList list = FreshList();
    list.AddRectFilled({4, 4}, {20, 20}, IM_COL32(255, 0, 0, 255));
    list.AddRectFilled({12, 12}, {28, 28}, IM_COL32(0, 0, 255, 128));  // half over the red
    list.PushClipRect({0, 0}, {kSize, 8});
    list.AddRectFilled({24, 0}, {32, 32}, IM_COL32(0, 255, 0, 255));  // only its top shows
    list.PopClipRect();
    const auto rgba = RasterizeDrawList(list, kSize);
    ASSERT_EQ(rgba.size(), static_cast<size_t>(kSize * kSize * 4));

    const Pixel red = At(rgba, kSize, 6, 6);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(red.a, 255);
    const Pixel mixed = At(rgba, kSize, 16, 16);  // blue at half over red
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
    EXPECT_EQ(mixed.a, 255);
    const Pixel blueAlone = At(rgba, kSize, 25, 25);  // straight alpha: full blue, half seen
    EXPECT_EQ(blueAlone.b, 255);
    EXPECT_NEAR(blueAlone.a, 128, 1);
    EXPECT_EQ(At(rgba, kSize, 26, 4).g, 255);  // inside the clip
    EXPECT_EQ(At(rgba, kSize, 30, 12).a, 0);   // the same rectangle, clipped away
    EXPECT_EQ(At(rgba, kSize, 1, 30).a, 0);    // nothing drawn there
}

// A finished UI layer is painted from an area of the screen, with its text read from the font
// atlas: bilinear between texel centres, clamped at the edges, times the vertex colour, as
// GL_LINEAR draws it. Commands drawing from another texture take their colour alone.
TEST(DrawListRaster, SamplesTheTextureAsTheGpuDoesInAnAreaOfTheScreen) {
    const std::uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue
    int textureName = 0;
    const ImTextureID font = &textureName;
    ImDrawList list = FreshList();
    list.PushTextureID(font);
    list.AddImage(font, {10, 10}, {14, 11});  // four pixels across two texels
    list.AddImage(font, {10, 11}, {14, 12}, {0, 0}, {1, 1}, IM_COL32(255, 255, 255, 128));
    list.PopTextureID();
    list.AddRectFilled({10, 12}, {14, 13}, IM_COL32(0, 255, 0, 255));
    const auto rgba = RasterizeDrawList(list, {10, 10}, {4, 3}, {font, texels, 2, 1});
    ASSERT_EQ(rgba.size(), static_cast<size_t>(4 * 3 * 4));
    auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 4 + x) * 4;
        return Pixel{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    };
    struct Case {
        int x, r, b;
    };
    for (const Case& c : {Case{0, 255, 0}, Case{1, 191, 64}, Case{2, 64, 191}, Case{3, 0, 255}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(at(c.x, 0).r, c.r, 1);
        EXPECT_NEAR(at(c.x, 0).b, c.b, 1);
        EXPECT_EQ(at(c.x, 0).a, 255);
        EXPECT_NEAR(at(c.x, 1).a, 128, 1) << "the vertex colour's alpha multiplies the texel's";
    }
    EXPECT_EQ(at(1, 2).g, 255) << "an untextured command keeps its own colour";
    EXPECT_EQ(at(1, 2).a, 255);
}

// The font atlas is kept as alpha alone: its texels read as white with that alpha, so text
// takes its vertex colour, faded by the glyph's coverage.
TEST(DrawListRaster, ReadsAnAlphaTextureAsWhite) {
    const std::uint8_t coverage[] = {255, 0};
    int textureName = 0;
    const ImTextureID font = &textureName;
    ImDrawList list = FreshList();
    list.PushTextureID(font);
    list.AddImage(font, {0, 0}, {4, 1}, {0, 0}, {1, 1}, IM_COL32(255, 128, 0, 255));
    list.PopTextureID();
    const auto rgba = RasterizeDrawList(list, {0, 0}, {4, 1}, {font, nullptr, 2, 1, coverage});
    ASSERT_EQ(rgba.size(), static_cast<size_t>(4 * 4));
    EXPECT_EQ(rgba[0], 255);
    EXPECT_NEAR(rgba[1], 128, 1) << "the vertex colour, not the texture's, gives the hue";
    EXPECT_EQ(rgba[2], 0);
    EXPECT_EQ(rgba[3], 255);
    EXPECT_NEAR(rgba[4 * 2 + 3], 64, 1) << "between the texels, a quarter of the way on";
    EXPECT_EQ(rgba[4 * 3 + 3], 0);
}

}  // namespace
