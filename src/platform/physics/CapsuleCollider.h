#pragma once
// An upright capsule along the object's Y axis. height is the full height including both
// caps; a height below two radii gives a sphere.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;

    glm::vec4 ShapeParams() const override { return {radius, height, 0.0f, 0.0f}; }
    ShapeBundle BuildShape(const glm::vec3& scale) const override;
};

}  // namespace engine
