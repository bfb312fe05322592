#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/ShapeBundle.h"

namespace engine {

ShapeBundle BoxCollider::BuildShape(const glm::vec3& scale) const {
    ShapeBundle bundle;
    const glm::vec3 half = glm::max(glm::abs(size) * scale * 0.5f, glm::vec3(1e-4f));
    bundle.shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps a box's margin inside its extents; a smaller one keeps thin boxes honest.
    bundle.shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return bundle;
}

}  // namespace engine
