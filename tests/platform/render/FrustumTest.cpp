// The culling keeps everything that may show: a table of spheres against a camera's view.
#include <gtest/gtest.h>

#include "platform/render/CameraMatrices.h"
#include "platform/render/Frustum.h"

namespace {

TEST(Frustum, KeepsWhatMayShowAndDropsOnlyWhatCannot) {
    // At the origin, 2 m up, looking along +z with a 60 degree view, 16:9, far at 200 m.
    engine::render::ViewPoint view;
    view.position = {0.0f, 2.0f, 0.0f};
    const auto camera = engine::render::MakeCameraMatrices(view, 16.0f / 9.0f, 200.0f);
    const engine::render::Frustum frustum(camera.viewProj);
    struct Case {
        const char* what;
        glm::vec3 center;
        float radius;
        bool mayShow;
    };
    for (const Case& c : {
             Case{"straight ahead", {0.0f, 2.0f, 20.0f}, 0.5f, true},
             Case{"far ahead, just inside", {0.0f, 2.0f, 199.0f}, 0.5f, true},
             Case{"beyond the far plane", {0.0f, 2.0f, 210.0f}, 1.0f, false},
             Case{"past the far plane but overlapping it", {0.0f, 2.0f, 200.8f}, 1.0f, true},
             Case{"behind the camera", {0.0f, 2.0f, -10.0f}, 1.0f, false},
             Case{"a big body behind, reaching into view", {0.0f, 2.0f, -3.0f}, 4.0f, true},
             Case{"under the near plane's edge", {0.0f, 2.0f, 0.1f}, 0.3f, true},
             Case{"far to the right", {60.0f, 2.0f, 20.0f}, 1.0f, false},
             // The right edge is at x = 20.5 twenty metres ahead.
             Case{"just past the right edge, reaching in", {21.5f, 2.0f, 20.0f}, 2.0f, true},
             Case{"just past the right edge, small", {22.5f, 2.0f, 20.0f}, 0.3f, false},
             Case{"far to the left", {-60.0f, 2.0f, 20.0f}, 1.0f, false},
             Case{"high above the view", {0.0f, 40.0f, 20.0f}, 1.0f, false},
             Case{"on the ground ahead", {0.0f, 0.0f, 20.0f}, 0.5f, true},
             Case{"deep under the ground", {0.0f, -40.0f, 20.0f}, 1.0f, false},
         }) {
        EXPECT_EQ(frustum.MayShow(c.center, c.radius), c.mayShow) << c.what;
    }
}

}  // namespace
