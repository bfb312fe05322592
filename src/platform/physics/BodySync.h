#pragma once
// Keeping one collider's Bullet body in line with its component and transform.
#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>

#include "platform/physics/BulletBody.h"

class btDiscreteDynamicsWorld;

namespace engine {

// Puts a kinematic or static body to sleep (Bullet then neither saves its motion nor boxes it).
void Rest(BulletBody& body);

// True when the game wrote a field of the collider that its body was built or placed from: the
// trigger flag, the centre or the shape. These are plain fields, so each sync asks every
// collider; transforms tell of their own changes.
inline bool FieldsChanged(const BulletBody& b) {
    const Collider& c = b.collider;
    if (c.isTrigger != (b.mode == BodyMode::Trigger)) return true;
    if (std::memcmp(&c.center, &b.center, sizeof c.center) != 0) return true;
    const glm::vec4 params = c.ShapeParams();
    return std::memcmp(&params, &b.params, sizeof params) != 0;
}

// True when nothing about a body without a Rigidbody changed since the last sync, and it was
// not made or moved for this step (the number of the physics step to come): it may rest.
inline bool Unchanged(const BulletBody& b, std::uint64_t step) {
    return !b.watched && !b.transform.ChangedSince(b.syncedPose) && b.movedForStep != step &&
           !FieldsChanged(b);
}

// Rebuilds the body when its shape, scale, trigger flag or Rigidbody changed, applies the
// Rigidbody's settings, and moves the body to the transform when the transform or the centre
// was moved; a kinematic body not moved for this step (the number of the physics step to come)
// rests.
void SyncBody(BulletBody& body, btDiscreteDynamicsWorld& world, const glm::vec3& gravity,
              std::uint64_t step);
// Takes the body out of Bullet and lets go of its Rigidbody.
void DestroyBody(BulletBody& body, btDiscreteDynamicsWorld& world);
// A dynamic body's pose after the step, written to its object's transform; its broadphase
// box follows it.
void WriteBack(BulletBody& body, btDiscreteDynamicsWorld& world);

}  // namespace engine
