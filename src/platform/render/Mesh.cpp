/*
 * Joins, transforms and measures triangle meshes held as plain vertex and index lists.
 */
#include "platform/render/Mesh.h"

#include <limits>

namespace engine::render {

void Mesh::Append(const Mesh& other) {
    // The vertex count must be read before the insert: with 24 vertices here, the other mesh's
    // index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
}

Mesh TransformMesh(Mesh mesh, const glm::mat4& transform) {
    // The inverse transpose keeps normals square to stretched faces; the transform must be
    // invertible.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex& v : mesh.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normals * v.normal);
    }
    return mesh;
}

Bounds MeasureBounds(const Mesh& mesh) {
    // Without this, an empty mesh would return the inverted start values.
    if (mesh.vertices.empty()) return {};
    Bounds bounds{glm::vec3(std::numeric_limits<float>::max()),
                  glm::vec3(std::numeric_limits<float>::lowest())};
    for (const Vertex& v : mesh.vertices) {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
    return bounds;
}

}  // namespace engine::render
