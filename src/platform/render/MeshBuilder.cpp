/*
 * Turns simple solids into flat-shaded triangles collected in one mesh. Each solid works out its
 * corners in local space and hands them, with an inside point, to Face, which applies the current
 * transform and passes the result to Triangle. Triangle alone adds to the mesh: it settles the
 * winding, drops degenerate triangles and gives each remaining one three vertices of its own.
 * Colour, slot and transform are shared state read as triangles are added, so they must be set
 * before the solid they are meant for.
 */
#include "platform/render/MeshBuilder.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

// Two axes perpendicular to dir.
std::pair<glm::vec3, glm::vec3> Perpendiculars(glm::vec3 dir) {
    // dir must have unit length. A helper nearly parallel to dir would make the cross product
    // vanish, so directions close to vertical use x instead of y.
    const glm::vec3 helper =
        std::fabs(dir.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(helper, dir));
    return {u, glm::cross(dir, u)};
}

// Repeatable noise from 0 to 1, both ends included: the same seed and index give the same value,
// so a lump keeps its shape between builds.
float HashUnit(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t h = seed * 747796405u + index * 2891336453u + 1u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace

MeshBuilder& MeshBuilder::SetColor(glm::vec3 color, ColorSlot slot) {
    color_ = color;
    slot_ = slot;
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const glm::mat4& transform) {
    transform_ = transform;
    return *this;
}

void MeshBuilder::PushTransform(const glm::mat4& local) {
    stack_.push_back(transform_);
    // local is applied first, then the transform already in force, so nested pushes work like
    // parent and child.
    transform_ = transform_ * local;
}

void MeshBuilder::PopTransform() {
    // An unmatched pop leaves the transform as it is.
    if (stack_.empty()) return;
    transform_ = stack_.back();
    stack_.pop_back();
}

glm::vec3 MeshBuilder::Place(glm::vec3 p) const {
    return glm::vec3(transform_ * glm::vec4(p, 1.0f));
}

void MeshBuilder::Face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 solidCenter) {
    const glm::vec3 pa = Place(a), pb = Place(b), pc = Place(c);
    // The outside point is the solid's centre mirrored through the face's middle: middle 1 and
    // centre 0 give 2. Both are placed first, so a mirroring transform cannot turn the face
    // inwards.
    Triangle(pa, pb, pc, (pa + pb + pc) / 3.0f * 2.0f - Place(solidCenter));
}

// Takes its points as already transformed; Place is not applied here.
void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outside) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    if (!(length > 1e-9f)) return;  // degenerate (a cone's tip): nothing to draw
    normal /= length;
    const glm::vec3 middle = (a + b + c) / 3.0f;
    if (glm::dot(normal, outside - middle) < 0.0f) {
        // Swapping two corners reverses the winding, so the normal has to flip with it.
        std::swap(b, c);
        normal = -normal;
    }
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    const float slot = static_cast<float>(slot_);
    for (const glm::vec3& p : {a, b, c}) mesh_.vertices.push_back({p, normal, color_, slot});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

// Corners must run around the edge in order, since the quad is cut along a to c.
void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 center) {
    Face(a, b, c, center);
    Face(a, c, d, center);
}

void MeshBuilder::Box(glm::vec3 c, glm::vec3 h) {
    std::array<glm::vec3, 8> p;
    // Bits 0, 1 and 2 of i choose the +x, +y and +z side: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        p[i] = c + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    Quad(p[0], p[1], p[3], p[2], c);  // -z
    Quad(p[4], p[5], p[7], p[6], c);  // +z
    Quad(p[0], p[1], p[5], p[4], c);  // -y
    Quad(p[2], p[3], p[7], p[6], c);  // +y
    Quad(p[0], p[2], p[6], p[4], c);  // -x
    Quad(p[1], p[3], p[7], p[5], c);  // +x
}

void MeshBuilder::Frustum(glm::vec3 a, glm::vec3 b, float ra, float rb, int sides) {
    const glm::vec3 axis = b - a;
    if (glm::length(axis) < 1e-6f || sides < 3) return;
    // Plain names, not a structured binding: clang 14 cannot capture those in a lambda.
    const auto across = Perpendiculars(glm::normalize(axis));
    const glm::vec3 u = across.first, v = across.second;
    const glm::vec3 center = (a + b) * 0.5f;
    // Structured bindings are captured explicitly: clang 14 cannot capture them by default.
    auto ring = [&, u = u, v = v](glm::vec3 origin, float r, int i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / sides;
        return origin + (u * std::cos(angle) + v * std::sin(angle)) * r;
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a0 = ring(a, ra, i), a1 = ring(a, ra, i + 1);
        const glm::vec3 b0 = ring(b, rb, i), b1 = ring(b, rb, i + 1);
        // A zero radius needs no end cap.
        if (ra > 0.0f) Face(a, a0, a1, center);
        if (rb > 0.0f) Face(b, b0, b1, center);
        // At a cone's tip one of these two collapses to nothing and is dropped.
        Face(a0, a1, b1, center);
        Face(a0, b1, b0, center);
    }
}

void MeshBuilder::Ellipsoid(glm::vec3 c, glm::vec3 r, int sides, int rings,
                            const std::function<glm::vec3(float)>& bandColor) {
    if (sides < 3 || rings < 2) return;
    const glm::vec3 savedColor = color_;
    auto point = [&](int ring, int side) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / rings;
        const float azimuth = glm::two_pi<float>() * static_cast<float>(side) / sides;
        return c + glm::vec3(std::sin(polar) * std::cos(azimuth) * r.x,
                             std::sin(polar) * std::sin(azimuth) * r.y, -std::cos(polar) * r.z);
    };
    for (int ring = 0; ring < rings; ++ring) {
        // Sampled at the band's middle: five rings ask for 0.1, 0.3, 0.5, 0.7 and 0.9.
        if (bandColor) color_ = bandColor((static_cast<float>(ring) + 0.5f) / rings);
        for (int side = 0; side < sides; ++side) {
            const glm::vec3 p00 = point(ring, side), p01 = point(ring, side + 1);
            const glm::vec3 p10 = point(ring + 1, side), p11 = point(ring + 1, side + 1);
            // At the poles a ring shrinks to a point, so the first and last bands need one
            // triangle per side; 8 sides and 5 rings make 64.
            if (ring > 0) Face(p00, p01, p11, c);
            if (ring < rings - 1) Face(p00, p11, p10, c);
        }
    }
    color_ = savedColor;
}

void MeshBuilder::Lump(glm::vec3 c, glm::vec3 r, std::uint32_t seed, float roughness) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> corners = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                      {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                      {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (auto& corner : corners) corner = glm::normalize(corner);
    // Split every face in four, sharing the new middle points between neighbours.
    std::map<std::pair<int, int>, int> middles;
    auto middle = [&](int a, int b) {
        // The smaller index goes first, so the two faces along an edge find the same middle. The
        // 30 edges add 30 corners to the first 12.
        const auto key = std::minmax(a, b);
        if (auto it = middles.find(key); it != middles.end()) return it->second;
        corners.push_back(glm::normalize(corners[a] + corners[b]));
        return middles[key] = static_cast<int>(corners.size()) - 1;
    };
    std::vector<std::array<int, 3>> split;
    for (const auto& f : faces) {
        const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
        split.insert(split.end(), {{f[0], ab, ca}, {f[1], bc, ab}, {f[2], ca, bc}, {ab, bc, ca}});
    }
    // Bumps come after the split, and per shared corner, so neighbouring faces still meet.
    // Roughness 0.25 scales a corner by 0.875 to 1.125.
    for (size_t i = 0; i < corners.size(); ++i) {
        const float bump =
            1.0f + (HashUnit(seed, static_cast<std::uint32_t>(i)) - 0.5f) * roughness;
        corners[i] = c + corners[i] * r * bump;
    }
    for (const auto& f : split) Face(corners[f[0]], corners[f[1]], corners[f[2]], c);
}

void MeshBuilder::Disc(glm::vec3 c, float radius, int sides) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / sides;
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / sides;
        const glm::vec3 p0 = c + glm::vec3(std::cos(a0), 0.0f, std::sin(a0)) * radius;
        const glm::vec3 p1 = c + glm::vec3(std::cos(a1), 0.0f, std::sin(a1)) * radius;
        // The inside point one unit below makes the faces look up.
        Face(c, p0, p1, c - glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

}  // namespace engine::render
