#pragma once
// Geometry built in code, before it reaches the GPU. Faces are flat (each triangle has its own
// vertices) for the low-poly look.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

// Which colour a vertex takes: its own, or one from the skin the renderer picks (so one
// lion model wears six coats).
enum class ColorSlot : int { Fixed = 0, Coat = 1, Accent = 2 };

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 color{1.0f};
    float slot = 0.0f;  // a ColorSlot; the coat and accent colours multiply `color`
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
    void Append(const Mesh& other);
};

// The mesh moved by a transform (normals follow).
Mesh TransformMesh(Mesh mesh, const glm::mat4& transform);

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};
Bounds MeasureBounds(const Mesh& mesh);

}  // namespace engine::render
