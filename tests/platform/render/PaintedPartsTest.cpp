// A cached UI picture is drawn only where it holds paint: every texel that is not fully clear
// must be drawn exactly once, and clear tiles are left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/UiLayerCache.h"

namespace {

using engine::render::PaintedParts;
using engine::render::PicturePart;

// None of the 40 x 37 pictures below divides evenly by this: their last column of tiles is 8
// texels wide and their last row 5 high.
constexpr int kTile = 16;

struct Picture {
    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;
};

// alphaAt(x, y) gives each texel's alpha; the colour is irrelevant to what is drawn.
Picture Paint(glm::ivec2 size, const std::function<int(int, int)>& alphaAt) {
    // Each byte starts at 200, so a clear texel still has colour, and a search that looked at
    // colour instead of alpha would fail the clear cases.
    Picture p{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 200)};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            p.rgba[(static_cast<size_t>(y) * size.x + x) * 4 + 3] =
                static_cast<std::uint8_t>(alphaAt(x, y));
    return p;
}

// How many parts cover each texel.
std::vector<int> Coverage(const Picture& p, const std::vector<PicturePart>& parts) {
    std::vector<int> count(static_cast<size_t>(p.size.x) * p.size.y, 0);
    for (const PicturePart& part : parts) {
        // These expectations do not stop the test, so the loop below checks the bounds again
        // before it writes to the count.
        EXPECT_GE(part.at.x, 0);
        EXPECT_GE(part.at.y, 0);
        EXPECT_LE(part.at.x + part.size.x, p.size.x);
        EXPECT_LE(part.at.y + part.size.y, p.size.y);
        for (int y = part.at.y; y < part.at.y + part.size.y; ++y)
            for (int x = part.at.x; x < part.at.x + part.size.x; ++x)
                if (x >= 0 && y >= 0 && x < p.size.x && y < p.size.y)
                    ++count[static_cast<size_t>(y) * p.size.x + x];
    }
    return count;
}

TEST(PaintedParts, DrawEveryPaintedTexelOnceAndLeaveClearTilesOut) {
    // A band between radius 34 and 39 around (40, 40). It spans 1 to 79 on both axes, so the
    // one-texel last column and row of tiles stay clear, as does the middle of the hole.
    const auto ring = [](int x, int y) {
        const int dx = x - 40, dy = y - 40, d2 = dx * dx + dy * dy;
        return d2 >= 34 * 34 && d2 <= 39 * 39 ? 255 : 0;
    };
    struct Case {
        std::string name;
        Picture picture;
        int parts;            // how many rectangles, or -1 for any
        double largestShare;  // the drawn area at most this share of the picture
    };
    // Neighbouring painted tiles must be joined: the opaque picture has 3 x 3 tiles but gives one
    // part. The faint texel at (39, 36) lies in the corner tile that starts at (32, 32), cut to 8
    // x 5 texels by the picture's edges. In the last case the clear middle row keeps the two upper
    // blocks apart from the full bottom row, which makes three parts covering 512 + 1024 of 3072
    // texels, half the picture.
    const std::vector<Case> cases = {
        {"clear", Paint({40, 37}, [](int, int) { return 0; }), 0, 0.0},
        {"opaque, ragged edges", Paint({40, 37}, [](int, int) { return 255; }), 1, 1.0},
        {"one faint texel in the ragged corner",
         Paint({40, 37}, [](int x, int y) { return x == 39 && y == 36 ? 1 : 0; }), 1,
         8.0 * 5.0 / (40.0 * 37.0)},
        {"a ring", Paint({81, 81}, ring), -1, 0.75},
        {"two blocks side by side, then one below",
         Paint({64, 48},
               [](int x, int y) { return (y < 16 && (x < 16 || x >= 48)) || (y >= 32) ? 90 : 0; }),
         3, 0.67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture& p = c.picture;
        const std::vector<PicturePart> parts = PaintedParts(p.rgba, p.size, kTile);
        const std::vector<int> coverage = Coverage(p, parts);
        long drawn = 0;
        for (size_t i = 0; i < coverage.size(); ++i) {
            const bool painted = p.rgba[i * 4 + 3] != 0;
            if (painted) {
                EXPECT_EQ(coverage[i], 1) << "texel " << i;
            }
            // A clear texel may be drawn when it shares a tile with paint, but no texel may be
            // drawn twice, since a translucent one would then be blended twice.
            EXPECT_LE(coverage[i], 1) << "texel " << i;
            drawn += coverage[i];
        }
        if (c.parts >= 0) {
            EXPECT_EQ(parts.size(), static_cast<size_t>(c.parts));
        }
        // The half texel absorbs rounding in the share times the area, and is too small to let one
        // extra texel through.
        EXPECT_LE(static_cast<double>(drawn),
                  c.largestShare * static_cast<double>(p.size.x) * p.size.y + 0.5);
    }
}

// The 40 bytes hold ten texels. A 10 x 10 picture would need 400, so it gives no parts; 10 x 1
// fits exactly, and there it is the tile size of zero that gives none.
TEST(PaintedParts, AnAreaTooSmallForItsPixelsDrawsNothing) {
    const std::vector<std::uint8_t> short_(10 * 4, 255);
    EXPECT_TRUE(PaintedParts(short_, {10, 10}, kTile).empty());
    EXPECT_TRUE(PaintedParts(short_, {10, 1}, 0).empty());
}

}  // namespace
