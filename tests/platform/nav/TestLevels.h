#pragma once
// Small levels for navigation tests: a 40 x 40 plain with a wall across its middle, and a
// separate island no path reaches.
#include "platform/nav/NavGeometry.h"

namespace test_levels {

// The wall stands at x in [-3, 3], z in [-6, 6].
inline constexpr glm::vec3 kWallCenter{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kWallHalfExtents{3.0f, 1.0f, 6.0f};

inline engine::NavGeometry PlainWithWall() {
    engine::NavGeometry geometry;
    geometry.AddGroundRect({-20.0f, -20.0f}, {20.0f, 20.0f});
    geometry.AddObstacle(kWallCenter, kWallHalfExtents);
    geometry.AddGroundRect({30.0f, -5.0f}, {40.0f, 5.0f});  // the island
    return geometry;
}

}  // namespace test_levels
