#pragma once
// A static triangle mesh (ground, walls, level geometry) in the object's local space. It never
// becomes dynamic: a dynamic Rigidbody on the same object leaves it static.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

class MeshCollider : public Collider {
  public:
    // Replaces the mesh. Bad data (index count not a multiple of three, an index past the
    // vertices, no triangle) is refused with an error line and leaves the collider empty;
    // false then, with the reason in error.
    bool SetMesh(TriangleMesh mesh, std::string* error = nullptr);
    const TriangleMesh* mesh() const { return mesh_.get(); }

    // Out of line: inline here, the one collider the physics sync sees would be guessed at (and
    // tested for) on every collider it looks at.
    glm::vec4 ShapeParams() const override;
    ShapeBundle BuildShape(const glm::vec3& scale) const override;
    bool CanBeDynamic() const override { return false; }

  private:
    std::shared_ptr<const TriangleMesh> mesh_;  // shared with the built shape
    std::uint32_t version_ = 0;
};

}  // namespace engine
