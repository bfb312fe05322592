/*
 * Makes the floor mesh, a picture of its colours and the grass positions from one integer hash,
 * with no stored random state, so equal arguments give equal results. Hash feeds Unit, which gives
 * PeriodicNoise its lattice values; GroundColor layers two such noises into a colour. BuildGround
 * and GroundPattern both sample GroundColor at triangle middles, so a change to the triangle split
 * in one must be made in the other. ScatterGrass uses the noise for clumps and the hash bits for
 * each tuft's place and shape.
 */
#include "platform/render/Ground.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

// The casts to unsigned make negative coordinates and overflow wrap in a defined way, so cells on
// both sides of the origin hash alike on each run.
std::uint32_t Hash(int x, int z) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
// Keeps the low 16 bits and scales them to 0..1, both ends included.
float Unit(int x, int z) {
    return static_cast<float>(Hash(x, z) & 0xffffu) / 65535.0f;
}

// C++'s % keeps the sign of the dividend, so a period is added before the second %: Wrap(-1, 8)
// goes from -1 to 7, not to a negative index.
int Wrap(int i, int period) {
    return ((i % period) + period) % period;
}

// Smooth value noise that repeats every `period` lattice steps.
float PeriodicNoise(glm::vec2 p, int period) {
    const glm::vec2 cell = glm::floor(p);
    const glm::vec2 f = p - cell;
    // This weight has zero slope at 0 and 1, so neighbouring cells meet without a visible crease.
    const glm::vec2 w = f * f * (3.0f - 2.0f * f);
    const int x = static_cast<int>(cell.x), z = static_cast<int>(cell.y);
    auto at = [&](int dx, int dz) { return Unit(Wrap(x + dx, period), Wrap(z + dz, period)); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), w.x), glm::mix(at(0, 1), at(1, 1), w.x), w.y);
}

glm::vec3 GroundColor(glm::vec2 p) {
    const glm::vec3 dryGrass{0.78f, 0.67f, 0.4f};
    const glm::vec3 greener{0.6f, 0.62f, 0.32f};
    const glm::vec3 sand{0.86f, 0.76f, 0.54f};
    // The divisor and the period must match for the pattern to repeat at kGroundPeriod: 96 / 8
    // gives 12 metre steps, repeating after 8 of them, and 96 / 32 below gives 3 metre steps,
    // repeating after 32.
    const float patches = PeriodicNoise(p / (kGroundPeriod / 8.0f), 8);
    const float detail = PeriodicNoise(p / (kGroundPeriod / 32.0f), 32);
    glm::vec3 color = glm::mix(dryGrass, greener, glm::smoothstep(0.45f, 0.8f, patches));
    // Sand fades out as patches rises, so it shows mostly in the dry areas and reaches at most 35
    // percent.
    color = glm::mix(color, sand, 0.35f * glm::smoothstep(0.6f, 0.9f, detail) * (1.0f - patches));
    return color * (0.96f + 0.06f * detail);
}

}  // namespace

Mesh BuildGround(float halfExtent, float cellSize) {
    Mesh mesh;
    // Rounds up so the floor covers the asked extent; it may overshoot on the positive sides. A
    // halfExtent of 10 with cells of 3 gives 7 cells, from -10 to 11.
    const int cells = static_cast<int>(std::ceil(2.0f * halfExtent / cellSize));
    mesh.vertices.reserve(static_cast<size_t>(cells * cells * 6));
    mesh.indices.reserve(static_cast<size_t>(cells * cells * 6));
    auto corner = [&](int i, int j) {
        return glm::vec3(-halfExtent + i * cellSize, 0.0f, -halfExtent + j * cellSize);
    };
    auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        const glm::vec3 middle = (a + b + c) / 3.0f;
        const glm::vec3 color = GroundColor({middle.x, middle.z});
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        // Vertices are not shared between triangles, which is what keeps each triangle one flat
        // colour; hence six vertices a cell.
        for (const glm::vec3& p : {a, b, c}) mesh.vertices.push_back({p, {0, 1, 0}, color, 0});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // Wound like every mesh: cross(b - a, c - a) points out of the front (up).
            const glm::vec3 p00 = corner(i, j), p10 = corner(i + 1, j);
            const glm::vec3 p01 = corner(i, j + 1), p11 = corner(i + 1, j + 1);
            triangle(p00, p01, p11);
            triangle(p00, p11, p10);
        }
    return mesh;
}

std::vector<glm::vec3> GroundPattern(float cellSize, int& cells) {
    const float half = kGroundPeriod * 0.5f;
    // The picture spans exactly one period when cellSize divides kGroundPeriod: 1.5 gives 64
    // cells. The colours match a BuildGround mesh whose corners fall on the same grid.
    cells = static_cast<int>(std::lround(kGroundPeriod / cellSize));
    std::vector<glm::vec3> texels;
    texels.reserve(static_cast<size_t>(2 * cells * cells));
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // The middles of BuildGround's two triangles, where it takes their colours.
            const glm::vec2 corner{-half + i * cellSize, -half + j * cellSize};
            texels.push_back(GroundColor(corner + glm::vec2(1.0f, 2.0f) * (cellSize / 3.0f)));
            texels.push_back(GroundColor(corner + glm::vec2(2.0f, 1.0f) * (cellSize / 3.0f)));
        }
    return texels;
}

// A tuft depends on its cell's indices and cellSize, not on center, so grass stays put as the
// viewer moves and only the edge of the circle changes.
std::vector<glm::vec4> ScatterGrass(glm::vec2 center, float radius, float cellSize) {
    std::vector<glm::vec4> tufts;
    const int reach = static_cast<int>(std::ceil(radius / cellSize));
    const int cx = static_cast<int>(std::floor(center.x / cellSize));
    const int cz = static_cast<int>(std::floor(center.y / cellSize));
    for (int x = cx - reach; x <= cx + reach; ++x)
        for (int z = cz - reach; z <= cz + reach; ++z) {
            const std::uint32_t h = Hash(x * 7 + 3, z * 13 + 1);
            // Grass grows in clumps: bare where the patch noise is low.
            const glm::vec2 cell{(x + 0.5f) * cellSize, (z + 0.5f) * cellSize};
            // The second test drops about a quarter of the remaining cells, those whose two lowest
            // hash bits are zero.
            if (PeriodicNoise(cell / 9.0f, 1024) < 0.32f || (h & 3u) == 0u) continue;
            const glm::vec2 jitter{static_cast<float>(h & 0xffu) / 255.0f - 0.5f,
                                   static_cast<float>((h >> 8) & 0xffu) / 255.0f - 0.5f};
            // The jitter is at most 0.45 of a cell either way, so a tuft never leaves its own
            // cell.
            const glm::vec2 p = cell + jitter * cellSize * 0.9f;
            // Measured after the jitter, since that can carry a tuft across the radius.
            if (glm::length(p - center) > radius) continue;
            const float yaw = static_cast<float>((h >> 16) & 0xffu) / 255.0f * glm::two_pi<float>();
            // The top byte gives a scale from 0.7 to 1.5; the lower three have gone to the x and z
            // jitter and the yaw.
            const float scale = 0.7f + static_cast<float>((h >> 24) & 0xffu) / 255.0f * 0.8f;
            tufts.emplace_back(p.x, p.y, yaw, scale);
        }
    return tufts;
}

}  // namespace engine::render
