// The UI's 1920x1080 reference area fits the window uniformly and centred; pointer positions
// map back; shapes on the reference border bleed to the window border.
#include <gtest/gtest.h>

#include "platform/render/UiScale.h"

namespace {

using engine::render::UiScale;

TEST(UiScale, FitsAndCentresTheReferenceAreaInAnyWindow) {
    struct Case {
        glm::vec2 window;
        float scale;
        glm::vec2 referenceOriginInPixels;  // where (0, 1080), the top-left corner, lands
    };
    for (const Case& c : {Case{{1920, 1080}, 1.0f, {0, 0}}, Case{{1280, 720}, 2.0f / 3.0f, {0, 0}},
                          Case{{2560, 1080}, 1.0f, {320, 0}},  // wide: bars left and right
                          Case{{1024, 768}, 1024.0f / 1920.0f, {0, 96}}}) {  // tall: above, below
        const UiScale scale(c.window);
        EXPECT_FLOAT_EQ(scale.scale(), c.scale) << c.window.x;
        const glm::vec2 corner = scale.ToPixels(glm::vec2(0.0f, 1080.0f));
        EXPECT_NEAR(corner.x, c.referenceOriginInPixels.x, 1e-3f) << c.window.x;
        EXPECT_NEAR(corner.y, c.referenceOriginInPixels.y, 1e-3f) << c.window.x;
        const glm::vec2 p{700.0f, 300.0f};
        const glm::vec2 back = scale.ToReference(scale.ToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST(UiScale, ReferenceYRunsUpAndPixelYRunsDown) {
    const UiScale scale({1280, 720});
    EXPECT_NEAR(scale.ToPixels(glm::vec2(0.0f, 0.0f)).y, 720.0f, 1e-3f);
    EXPECT_NEAR(scale.ToReference({640.0f, 0.0f}).y, 1080.0f, 1e-3f);
}

TEST(UiScale, OnlyEdgesOnTheReferenceBorderBleed) {
    const UiScale wide({2560, 1080});
    const auto full = wide.ToPixelsBleeding({{0, 0}, {1920, 1080}});
    EXPECT_FLOAT_EQ(full.min.x, 0.0f);
    EXPECT_FLOAT_EQ(full.max.x, 2560.0f);
    const auto topBar = wide.ToPixelsBleeding({{0, 980}, {1920, 1080}});
    EXPECT_FLOAT_EQ(topBar.min.y, 0.0f);
    EXPECT_FLOAT_EQ(topBar.max.y, 100.0f) << "its lower edge stays";
    const auto button = wide.ToPixelsBleeding({{100, 100}, {300, 200}});
    EXPECT_FLOAT_EQ(button.min.x, 420.0f);
    EXPECT_FLOAT_EQ(wide.ToPixels({{0, 0}, {1920, 1080}}).min.x, 320.0f) << "pictures keep shape";
    // A corner control laid out past the reference border on a wide window keeps its size.
    const auto corner = wide.ToPixelsBleeding({{2000, 100}, {2200, 300}});
    EXPECT_FLOAT_EQ(corner.max.x - corner.min.x, 200.0f);
    // A tall window's grid reaching past the band above and below it keeps its height.
    const UiScale tall({720, 1280});
    const auto grid = tall.ToPixelsBleeding({{60, -50}, {1860, 1130}});
    EXPECT_NEAR(grid.max.y - grid.min.y, 1180.0f * tall.scale(), 1e-2f);
}

}  // namespace
