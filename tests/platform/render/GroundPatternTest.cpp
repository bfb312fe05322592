// The floor's colour picture must give every point the colour of the triangle it would have
// had as geometry: the picture is read the way the ground shader reads it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Ground.h"

namespace {

using engine::render::kGroundPeriod;

TEST(GroundPattern, EveryTriangleKeepsItsColour) {
    constexpr float kCell = 3.0f;
    int cells = 0;
    const auto pattern = engine::render::GroundPattern(kCell, cells);
    ASSERT_EQ(cells, 32);
    ASSERT_EQ(pattern.size(), static_cast<size_t>(2 * cells * cells));
    const engine::render::Mesh mesh = engine::render::BuildGround(kGroundPeriod * 0.5f, kCell);
    // One tile away too: the picture repeats with the pattern's period.
    for (const float shift : {0.0f, -kGroundPeriod}) {
        for (size_t v = 0; v + 2 < mesh.vertices.size(); v += 3) {
            const glm::vec3 middle = (mesh.vertices[v].position + mesh.vertices[v + 1].position +
                                      mesh.vertices[v + 2].position) /
                                     3.0f;
            const glm::vec2 at = glm::vec2(middle.x, middle.z) + shift;
            const glm::vec2 cell = (at + kGroundPeriod * 0.5f) / kCell;
            const glm::vec2 inCell = cell - glm::floor(cell);
            const glm::vec2 index = glm::mod(glm::floor(cell), static_cast<float>(cells));
            const int side = inCell.y >= inCell.x ? 0 : 1;
            const auto texel = static_cast<size_t>(static_cast<int>(index.y) * 2 * cells +
                                                   static_cast<int>(index.x) * 2 + side);
            const glm::vec3 expected = mesh.vertices[v].color;
            ASSERT_LT(glm::length(pattern[texel] - expected), 1e-4f)
                << "triangle " << v / 3 << " shifted by " << shift;
        }
    }
}

}  // namespace
