#pragma once
// Keeping one collider's Bullet body in line with its component and transform.
#include <cstdint>

#include <glm/glm.hpp>

class btDiscreteDynamicsWorld;

namespace engine {

class BulletBody;

// Rebuilds the body when its shape, scale, trigger flag or Rigidbody changed, applies the
// Rigidbody's settings, and moves the body to the transform when the transform was moved; a
// kinematic body not moved for this step (the number of the physics step to come) rests.
void SyncBody(BulletBody& body, btDiscreteDynamicsWorld& world, const glm::vec3& gravity,
              std::uint64_t step);
// Takes the body out of Bullet and lets go of its Rigidbody.
void DestroyBody(BulletBody& body, btDiscreteDynamicsWorld& world);
// A dynamic body's pose after the step, written to its object's transform; its broadphase
// box follows it.
void WriteBack(BulletBody& body, btDiscreteDynamicsWorld& world);

}  // namespace engine
