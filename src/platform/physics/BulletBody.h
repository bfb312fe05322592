#pragma once
// What the physics world keeps for one registered collider: its shape, its Bullet body and the
// pose last exchanged with the transform.
#include <memory>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBundle.h"

namespace engine {

class Collider;

enum class BodyMode { Trigger, Static, Dynamic };

// Bullet collision groups: triggers take no part in Bullet's own pairs (they are tested
// exactly after the step), static colliders only meet dynamic bodies.
inline constexpr int kGroupDynamic = 1 << 0;
inline constexpr int kGroupStatic = 1 << 1;
inline constexpr int kGroupTrigger = 1 << 2;

class BulletBody {
  public:
    explicit BulletBody(Collider& owner) : collider(owner) {}

    Collider& collider;
    ShapeBundle shape;
    std::unique_ptr<btRigidBody> body;  // after shape: destroyed first
    BodyMode mode = BodyMode::Static;
    glm::vec4 params{-1.0f};
    glm::vec3 scale{-1.0f};
    Ref<Rigidbody> driver;  // the dynamic Rigidbody moving it
    float mass = 0.0f;
    bool gravityOn = true;
    bool built = false;
    // The object's pose last given to or taken from Bullet.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The transform's pose version last looked at: unchanged, the pose needs no comparing.
    std::uint64_t syncedPose = 0;
};

}  // namespace engine
