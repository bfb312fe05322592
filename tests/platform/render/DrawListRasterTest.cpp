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

}  // namespace
