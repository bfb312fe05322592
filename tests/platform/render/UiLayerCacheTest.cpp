// Finished UI objects kept as pictures: drawn only where they hold paint (every texel that is
// not fully clear exactly once, clear tiles left out), and an object that only moves keeps its
// picture, drawn where it moved to, unless its picture was cut by a clip.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/UiLayerCache.h"

namespace {

using engine::render::OffscreenDrawListData;
using engine::render::PaintedParts;
using engine::render::PicturePart;
using engine::render::RasterTexture;
using engine::render::UiLayerCache;

constexpr int kTile = 16;

struct Picture {
    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;
};

// alphaAt(x, y) gives each texel's alpha; the colour is irrelevant to what is drawn.
Picture Paint(glm::ivec2 size, const std::function<int(int, int)>& alphaAt) {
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
            EXPECT_LE(coverage[i], 1) << "texel " << i;
            drawn += coverage[i];
        }
        if (c.parts >= 0) {
            EXPECT_EQ(parts.size(), static_cast<size_t>(c.parts));
        }
        EXPECT_LE(static_cast<double>(drawn),
                  c.largestShare * static_cast<double>(p.size.x) * p.size.y + 0.5);
    }
}

TEST(PaintedParts, AnAreaTooSmallForItsPixelsDrawsNothing) {
    const std::vector<std::uint8_t> short_(10 * 4, 255);
    EXPECT_TRUE(PaintedParts(short_, {10, 10}, kTile).empty());
    EXPECT_TRUE(PaintedParts(short_, {10, 1}, 0).empty());
}

// A round mark moved about a 200 by 200 screen, a frame at a time, as the minimap moves its
// marks: drawn around (0, 0) and shifted to its place.
class MovingMark : public ::testing::Test {
  protected:
    MovingMark()
        : cache_([this](glm::ivec2, glm::ivec2, const std::vector<std::uint8_t>&) { ++painted_; }),
          target_(&OffscreenDrawListData()) {}

    // What the frame drew: the box of the mark as a cached picture (from texture 0), or
    // nothing when it went on screen as shapes (from the font).
    struct Drawn {
        bool asPicture = false;
        glm::vec2 lo{1e9f}, hi{-1e9f};
        std::uint64_t signature = 0;
    };

    Drawn Frame(glm::ivec2 at, float radius = 8.0f) {
        static const std::uint8_t kWhite = 255;
        const RasterTexture font{reinterpret_cast<ImTextureID>(1), nullptr, 1, 1, &kWhite};
        target_._ResetForNewFrame();
        target_.PushClipRect({0.0f, 0.0f}, {200.0f, 200.0f});
        target_.PushTextureID(font.id);
        cache_.BeginFrame(font);
        ImDrawList& list = cache_.Begin(&target_, at);
        if (radius > 0.0f) {
            list.AddCircleFilled({0.0f, 0.0f}, radius, IM_COL32(200, 40, 40, 255), 16);
        } else {  // shrunk to nothing, as a tween scales a button away
            list.AddRectFilled({0.0f, 0.0f}, {0.0f, 0.0f}, IM_COL32(200, 40, 40, 255));
        }
        cache_.End(&target_);
        Drawn drawn;
        drawn.signature = cache_.frameSignature();
        for (const ImDrawCmd& cmd : target_.CmdBuffer) {
            if (cmd.ElemCount == 0) continue;
            drawn.asPicture = cmd.TextureId == nullptr;
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                const ImVec2 p = target_.VtxBuffer[target_.IdxBuffer[cmd.IdxOffset + i]].pos;
                drawn.lo = glm::min(drawn.lo, glm::vec2(p.x, p.y));
                drawn.hi = glm::max(drawn.hi, glm::vec2(p.x, p.y));
            }
        }
        return drawn;
    }

    int painted_ = 0;
    UiLayerCache cache_;
    ImDrawList target_;
};

TEST_F(MovingMark, KeepsItsPictureWhereverItMovesUnlessAClipCutIt) {
    // Half off the screen's right edge twice: its picture is painted cut off.
    Frame({196, 50});
    EXPECT_TRUE(Frame({196, 50}).asPicture);
    EXPECT_EQ(painted_, 1);

    // Whole in view, the cut picture would lack its right half: drawn as shapes, then painted
    // again whole.
    const Drawn inView = Frame({100, 50});
    EXPECT_FALSE(inView.asPicture);
    EXPECT_EQ(painted_, 1);
    const Drawn whole = Frame({100, 50});
    EXPECT_TRUE(whole.asPicture);
    EXPECT_EQ(painted_, 2);
    EXPECT_EQ(whole.signature, inView.signature) << "the same look, whichever way it is drawn";

    // Moved by whole pixels: the same picture at the new place, and a new frame to show.
    const Drawn moved = Frame({130, 60});
    EXPECT_TRUE(moved.asPicture);
    EXPECT_EQ(painted_, 2);
    EXPECT_NEAR(moved.lo.x, 130.0f - 9.0f, 1.01f);
    EXPECT_NEAR(moved.hi.x, 130.0f + 9.0f, 1.01f);
    EXPECT_NEAR(moved.lo.y, 60.0f - 9.0f, 1.01f);
    EXPECT_NEAR(moved.hi.y, 60.0f + 9.0f, 1.01f);
    EXPECT_NE(moved.signature, whole.signature) << "a mark that moved must be drawn again";
    EXPECT_EQ(Frame({130, 60}).signature, moved.signature) << "one that stood still need not";
}

TEST_F(MovingMark, ShrunkToNothingItAddsNoDraw) {
    Frame({100, 50}, 0.0f);
    EXPECT_EQ(target_.VtxBuffer.Size, 0);
    EXPECT_EQ(painted_, 0);
}

}  // namespace
