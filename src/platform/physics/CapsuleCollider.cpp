#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/ShapeBundle.h"

namespace engine {

ShapeBundle CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    ShapeBundle bundle;
    const float r = std::max(std::abs(radius) * std::max(scale.x, scale.z), 1e-4f);
    const float full = std::abs(height) * scale.y;
    // Bullet's height is the straight part between the two caps.
    bundle.shape = std::make_unique<btCapsuleShape>(r, std::max(full - 2.0f * r, 0.0f));
    return bundle;
}

}  // namespace engine
