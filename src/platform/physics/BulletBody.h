#pragma once
// What the physics world keeps for one registered collider: its shape, its Bullet body and the
// pose last exchanged with the transform.
#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBundle.h"

namespace engine {

enum class BodyMode { Trigger, Static, Dynamic };

// Bullet collision groups: static colliders meet dynamic bodies and triggers, triggers meet
// everything. Trigger pairs are worked out by Bullet's own narrowphase like the others (a pair
// whose two sides rest keeps its last result) and never pushed apart (no contact response).
inline constexpr int kGroupDynamic = 1 << 0;
inline constexpr int kGroupStatic = 1 << 1;
inline constexpr int kGroupTrigger = 1 << 2;
inline constexpr int kMaskDynamic = kGroupDynamic | kGroupStatic | kGroupTrigger;
inline constexpr int kMaskStatic = kGroupDynamic | kGroupTrigger;
inline constexpr int kMaskTrigger = kGroupDynamic | kGroupStatic | kGroupTrigger;

class BulletBody final : public Transform::Watcher {
  public:
    // queue: where the body goes when it is to be looked at by the next sync.
    BulletBody(Collider& owner, std::vector<BulletBody*>& queue);
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    // Queues this body and the others on the same transform.
    void PoseMayHaveChanged() override;
    void Queue() {
        if (queued) return;
        queued = true;
        queue_.push_back(this);
    }

    Collider& collider;
    Transform& transform;  // the collider's
    ShapeBundle shape;
    std::unique_ptr<btRigidBody> body;  // after shape: destroyed first
    BodyMode mode = BodyMode::Static;
    glm::vec4 params{-1.0f};
    glm::vec3 scale{-1.0f};
    glm::vec3 center{0.0f};  // the collider's, as the body was last placed with it
    Ref<Rigidbody> driver;   // the dynamic Rigidbody moving it
    float mass = 0.0f;
    bool gravityOn = true;
    bool built = false;
    // Looked at by every sync: not built yet, or its object holds a Rigidbody (whose fields may
    // change at any time). Any other body is looked at once its transform or its collider's
    // fields changed, and at the sync after it was moved (to rest).
    bool watched = true;
    // The body was put to sleep and nothing woke it since (only the sync wakes kinematic ones).
    bool resting = false;
    // Waiting in the queue for the next sync.
    bool queued = false;
    // Far from the focus: resting in Bullet where it was last placed, and left out of the
    // syncs until it comes near (PhysicsWorld::SetFocus).
    bool parked = false;
    // The next body on the same transform (the first is the transform's watcher).
    BulletBody* nextOnTransform = nullptr;
    // The object's pose last given to or taken from Bullet.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The transform's pose version last looked at: unchanged, the pose needs no comparing.
    std::uint64_t syncedPose = 0;
    // The physics step before which the body was last made or moved: it stays awake for that
    // step, so that Bullet works out its pairs there, and may rest after.
    std::uint64_t movedForStep = 0;
    // A kinematic or static body's broadphase box, a little larger than the body (boxed once
    // set): moves inside it leave the broadphase alone.
    bool boxed = false;
    btVector3 boxMin{0, 0, 0};
    btVector3 boxMax{0, 0, 0};

  private:
    std::vector<BulletBody*>& queue_;
};

inline BulletBody::BulletBody(Collider& owner, std::vector<BulletBody*>& queue)
    : collider(owner), transform(owner.transform()), queue_(queue) {}

inline void BulletBody::PoseMayHaveChanged() {
    for (BulletBody* b = this; b; b = b->nextOnTransform) b->Queue();
}

}  // namespace engine
