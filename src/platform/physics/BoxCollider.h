#pragma once
// An axis-aligned box in the object's local space (rotated and scaled with it).
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    glm::vec3 size{1.0f};  // full edge lengths

    glm::vec4 ShapeParams() const override { return {size, 0.0f}; }
    ShapeBundle BuildShape(const glm::vec3& scale) const override;
};

}  // namespace engine
