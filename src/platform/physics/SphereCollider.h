#pragma once
// A sphere; a non-uniform scale uses its largest axis.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    glm::vec4 ShapeParams() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
    ShapeBundle BuildShape(const glm::vec3& scale) const override;
};

}  // namespace engine
