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

// True when nothing about the collider changed since the last sync (its transform, shape,
// centre, trigger flag, and it has no Rigidbody): the common case of a prop or an animal standing
// still, a few tests without reading the pose. Its body then rests unless it was made or moved
// for this step (the number of the physics step to come).
inline bool Settled(BulletBody& b, std::uint64_t step) {
    if (b.watched || b.transform.ChangedSince(b.syncedPose) || b.movedForStep == step) return false;
    const Collider& c = b.collider;
    if (c.isTrigger != (b.mode == BodyMode::Trigger)) return false;
    if (std::memcmp(&c.center, &b.center, sizeof c.center) != 0) return false;
    const glm::vec4 params = c.ShapeParams();
    if (std::memcmp(&params, &b.params, sizeof params) != 0) return false;
    if (!b.resting) Rest(b);
    return true;
}

// Rebuilds the body when its shape, scale, trigger flag or Rigidbody changed, applies the
// Rigidbody's settings, and moves the body to the transform when the transform was moved; a
// kinematic body not moved for this step (the number of the physics step to come) rests.
// Settled bodies are left alone.
void SyncBody(BulletBody& body, btDiscreteDynamicsWorld& world, const glm::vec3& gravity,
              std::uint64_t step);
// Takes the body out of Bullet and lets go of its Rigidbody.
void DestroyBody(BulletBody& body, btDiscreteDynamicsWorld& world);
// A dynamic body's pose after the step, written to its object's transform; its broadphase
// box follows it.
void WriteBack(BulletBody& body, btDiscreteDynamicsWorld& world);

}  // namespace engine
