// The sky's pass skips the rows the ground fills: every pixel below its floor must look down
// onto ground within the ground's reach, whatever way the camera points, or the sky would
// leave a hole there.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/CameraMatrices.h"
#include "platform/render/SkyFloor.h"

namespace {

using engine::render::CameraMatrices;

// Whether the ray through a point of the screen (NDC) meets the floor within reach.
bool SeesGround(const CameraMatrices& camera, glm::vec2 ndc, float reach) {
    const glm::mat4 inverse = glm::inverse(camera.viewProj);
    const glm::vec4 far = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 ray = glm::vec3(far) / far.w - camera.position;
    if (ray.y >= 0.0f) return false;
    const glm::vec3 hit = camera.position + ray * (camera.position.y / -ray.y);
    return glm::length(glm::vec2(hit.x - camera.position.x, hit.z - camera.position.z)) <= reach;
}

TEST(SkyFloor, RowsBelowItAreAllGround) {
    constexpr float kReach = 120.0f;
    for (float height : {0.6f, 3.0f, 25.0f})
        for (float pitch : {-89.0f, -45.0f, -12.0f, -3.0f, 0.0f, 8.0f, 30.0f, 89.0f})
            for (float roll : {0.0f, 20.0f}) {
                engine::render::ViewPoint view;
                view.position = {5.0f, height, -7.0f};
                // Pitch about x (positive looks down in this left-handed world), then roll.
                view.rotation = glm::angleAxis(glm::radians(0.6f), glm::vec3(0, 1, 0)) *
                                glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0)) *
                                glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
                const auto camera = engine::render::MakeCameraMatrices(view, 16.0f / 9.0f, 126.0f);
                const float floor = engine::render::SkyFloor(camera, kReach);
                ASSERT_GE(floor, 0.0f);
                ASSERT_LE(floor, 1.0f);
                for (int row = 0; row < 72; ++row) {
                    const float y = (static_cast<float>(row) + 0.5f) / 72.0f;
                    if (y >= floor) break;
                    for (int column = 0; column <= 32; ++column) {
                        const glm::vec2 ndc(static_cast<float>(column) / 16.0f - 1.0f, y * 2 - 1);
                        ASSERT_TRUE(SeesGround(camera, ndc, kReach))
                            << "height " << height << " pitch " << pitch << " roll " << roll
                            << " at " << ndc.x << ", " << ndc.y << " (floor " << floor << ")";
                    }
                }
            }
}

TEST(SkyFloor, SkipsRowsOnlyWhenTheGroundIsInView) {
    engine::render::ViewPoint view;
    view.position = {0.0f, 3.0f, 0.0f};
    auto level = engine::render::MakeCameraMatrices(view, 16.0f / 9.0f, 126.0f);
    // Level: the far edge lies a little under the middle of the screen.
    EXPECT_GT(engine::render::SkyFloor(level, 120.0f), 0.3f);
    EXPECT_LT(engine::render::SkyFloor(level, 120.0f), 0.5f);
    view.rotation = glm::angleAxis(glm::radians(-80.0f), glm::vec3(1, 0, 0));  // at the sky
    EXPECT_EQ(
        engine::render::SkyFloor(engine::render::MakeCameraMatrices(view, 1.7f, 126.0f), 120.0f),
        0.0f);
    view.rotation = glm::angleAxis(glm::radians(80.0f), glm::vec3(1, 0, 0));  // at the ground
    EXPECT_EQ(
        engine::render::SkyFloor(engine::render::MakeCameraMatrices(view, 1.7f, 126.0f), 120.0f),
        1.0f);
    view.position.y = -1.0f;  // under the floor: no rows skipped
    EXPECT_EQ(
        engine::render::SkyFloor(engine::render::MakeCameraMatrices(view, 1.7f, 126.0f), 120.0f),
        0.0f);
}

}  // namespace
