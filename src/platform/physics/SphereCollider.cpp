/*
 * Builds a Bullet sphere from the radius and the largest scale axis: radius 0.5 at scale (1, 3, 2)
 * gives 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/ShapeBundle.h"

namespace engine {

ShapeBundle SphereCollider::BuildShape(const glm::vec3& scale) const {
    ShapeBundle bundle;
    const float largest = std::max(scale.x, std::max(scale.y, scale.z));
    // The floor keeps a zero radius from making an empty shape.
    bundle.shape = std::make_unique<btSphereShape>(std::max(std::abs(radius) * largest, 1e-4f));
    return bundle;
}

}  // namespace engine
