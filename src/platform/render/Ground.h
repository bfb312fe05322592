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

// The same floor's colours as a picture, one texel per triangle: a cell (i, j) of the floor
// centred on the origin (i along x, j along z, from -kGroundPeriod / 2) is texels (2i, j),
// its triangle on the +z side of the diagonal, and (2i + 1, j). `cells` is how many cells a
// side holds; the picture is 2 * cells wide and cells high, rows by j.
std::vector<glm::vec3> GroundPattern(float cellSize, int& cells);

// One tuft per cell within radius of center, unless the cell is bare: x, z, yaw, scale.
std::vector<glm::vec4> ScatterGrass(glm::vec2 center, float radius, float cellSize);

}  // namespace engine::render
