// The half-size world is repeated pixel for pixel only when the window is a whole multiple of
// it on both sides; any other stretch (medium's three quarters, an odd window) is filtered, or
// it would show uneven rows and columns.
#include <gtest/gtest.h>

#include "platform/render/SceneTarget.h"

namespace {

using engine::render::SceneTarget;

TEST(SceneTarget, RepeatsPixelsOnlyForWholeMultiples) {
    struct Case {
        glm::ivec2 target, window;
        bool whole;
    };
    for (const Case& c : {
             Case{{640, 360}, {1280, 720}, true},
             Case{{640, 360}, {640, 360}, true},
             Case{{360, 640}, {720, 1280}, true},
             Case{{960, 540}, {1280, 720}, false},
             Case{{640, 360}, {1281, 720}, false},
             Case{{640, 360}, {1280, 1080}, false},  // 2x wide, 3x high
             Case{{0, 0}, {1280, 720}, false},
         })
        EXPECT_EQ(SceneTarget::StretchesByWholeSteps(c.target, c.window), c.whole)
            << c.target.x << "x" << c.target.y << " onto " << c.window.x << "x" << c.window.y;
}

}  // namespace
