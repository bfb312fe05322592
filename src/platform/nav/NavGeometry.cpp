/*
 * Collects walkable triangles and obstacle boxes, checks them and reduces them to a cache key. The
 * Add methods append without checking, so ValidateNavGeometry has to pass before the indices are
 * followed. It returns the first problem it meets as text. The hash runs over vertices, triangles,
 * obstacles and settings in that order, so the same triangles listed in another order give another
 * key.
 */
#include "platform/nav/NavGeometry.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kMinTriangleArea = 1e-6f;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float TriangleArea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return 0.5f * glm::length(glm::cross(b - a, c - a));
}

std::string ValidateObstacles(const std::vector<NavObstacleBox>& obstacles) {
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const NavObstacleBox& box = obstacles[i];
        // Tested before the sizes because a NaN compares false with everything and would slip past
        // the <= 0 test.
        if (!Finite(box.center) || !Finite(box.halfExtents) || !std::isfinite(box.yawDegrees))
            return fmt::format("obstacle {} has a coordinate that is not a number", i);
        if (box.halfExtents.x <= 0.0f || box.halfExtents.y <= 0.0f || box.halfExtents.z <= 0.0f)
            return fmt::format("obstacle {} has a size that is not positive", i);
    }
    return {};
}

// FNV-1a over raw bytes: stable within a run, which is all an in-memory cache needs.
class Fnv1a {
  public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void AddVector(const std::vector<T>& values) {
        const size_t count = values.size();
        // The count goes in first to mark where one array ends and the next begins; an empty array
        // still adds its zero.
        Add(&count, sizeof count);
        if (count) Add(values.data(), count * sizeof(T));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

void NavGeometry::AddGroundRect(const glm::vec2& min, const glm::vec2& max, float y) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({min.x, y, min.y});
    vertices.push_back({max.x, y, min.y});
    vertices.push_back({max.x, y, max.y});
    vertices.push_back({min.x, y, max.y});
    // This order makes both triangles face up when min is below max. A second rectangle starts at
    // base 4 and adds 4, 6, 5 and 4, 7, 6.
    for (int index : {0, 2, 1, 0, 3, 2}) triangles.push_back(base + index);
}

void NavGeometry::AddObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yaw) {
    obstacles.push_back({center, halfExtents, yaw});
}

std::string ValidateNavGeometry(const NavGeometry& geometry) {
    if (geometry.vertices.empty() || geometry.triangles.empty()) return "no walkable triangles";
    if (geometry.triangles.size() % 3 != 0)
        return fmt::format("{} triangle indices is not a multiple of 3", geometry.triangles.size());
    for (size_t i = 0; i < geometry.vertices.size(); ++i)
        if (!Finite(geometry.vertices[i]))
            return fmt::format("vertex {} has a coordinate that is not a number", i);
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    bool anyArea = false;
    for (size_t t = 0; t + 2 < geometry.triangles.size(); t += 3) {
        const int* tri = &geometry.triangles[t];
        // All three indices are checked before the area test below reads the vertices through
        // them.
        for (int k = 0; k < 3; ++k)
            if (tri[k] < 0 || tri[k] >= vertexCount)
                return fmt::format("triangle {} uses vertex {}, past the {} vertices", t / 3,
                                   tri[k], vertexCount);
        const auto& v = geometry.vertices;
        // Single slivers are accepted as long as one triangle has area. Legs of 0.001 by 0.001
        // give 0.0000005, under the limit; legs of 1 by 1 give 0.5.
        if (TriangleArea(v[tri[0]], v[tri[1]], v[tri[2]]) > kMinTriangleArea) anyArea = true;
    }
    if (!anyArea) return "every triangle is degenerate (no area)";
    return ValidateObstacles(geometry.obstacles);
}

std::uint64_t HashNavGeometry(const NavGeometry& geometry, const NavMeshSettings& settings) {
    Fnv1a hash;
    hash.AddVector(geometry.vertices);
    hash.AddVector(geometry.triangles);
    hash.AddVector(geometry.obstacles);
    hash.Add(&settings, sizeof settings);
    return hash.value();
}

}  // namespace engine
