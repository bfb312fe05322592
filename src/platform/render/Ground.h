#pragma once
// The savanna floor: a wide flat patchwork of dry grass, sand and greener hollows, and the
// positions of the grass tufts scattered around the viewer.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine::render {

// The colour pattern repeats every kGroundPeriod metres, so the floor can follow the camera
// in steps of that size without the pattern jumping.
inline constexpr float kGroundPeriod = 96.0f;

Mesh BuildGround(float halfExtent, float cellSize);

// One tuft per cell within radius of center, unless the cell is bare: x, z, yaw, scale.
std::vector<glm::vec4> ScatterGrass(glm::vec2 center, float radius, float cellSize);

}  // namespace engine::render
