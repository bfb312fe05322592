#pragma once
// Builds flat-shaded low-poly meshes from simple solids. Every solid is placed through the
// current transform and coloured with the current colour; faces always point away from the
// solid's centre, so winding never depends on how a solid was stretched or mirrored.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine::render {

class MeshBuilder {
  public:
    MeshBuilder& SetColor(glm::vec3 color, ColorSlot slot = ColorSlot::Fixed);
    MeshBuilder& SetTransform(const glm::mat4& transform);
    void PushTransform(const glm::mat4& local);  // multiplies onto the current one
    void PopTransform();

    void Box(glm::vec3 center, glm::vec3 halfSize);
    // A prism (or cone, or truncated cone) from a to b with `sides` faces around.
    void Frustum(glm::vec3 a, glm::vec3 b, float radiusA, float radiusB, int sides = 6);
    // An ellipsoid with its poles on the local z axis; bandColor, when set, colours each ring
    // from its position along z (0 back .. 1 front), which gives stripes.
    void Ellipsoid(glm::vec3 center, glm::vec3 radii, int sides = 8, int rings = 5,
                   const std::function<glm::vec3(float)>& bandColor = nullptr);
    // A lumpy ball: an icosahedron split once, its corners pushed in and out by a seed.
    void Lump(glm::vec3 center, glm::vec3 radii, std::uint32_t seed, float roughness = 0.25f);
    // A flat disc facing up (+y) in local space.
    void Disc(glm::vec3 center, float radius, int sides = 12);
    // One triangle; its face points to the side of `outside`.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outside);

    Mesh Build() { return std::move(mesh_); }
    const Mesh& mesh() const { return mesh_; }

  private:
    void Face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 solidCenter);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 solidCenter);
    glm::vec3 Place(glm::vec3 p) const;

    Mesh mesh_;
    glm::vec3 color_{1.0f};
    ColorSlot slot_ = ColorSlot::Fixed;
    glm::mat4 transform_{1.0f};
    std::vector<glm::mat4> stack_;
};

}  // namespace engine::render
