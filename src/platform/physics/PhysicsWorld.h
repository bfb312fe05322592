#pragma once
// The engine's Bullet world. One per Engine, made the first time a collider appears, stepped on
// the engine's fixed step. Each step: colliders follow their transforms, Bullet steps, dynamic
// bodies write their poses back, Bullet's exact contacts give the trigger and collision pairs,
// and only then are the callbacks delivered (never while Bullet is stepping).
//
// Trigger pairs: a trigger reports every collider it overlaps, triggers included, whether or
// not either side has a Rigidbody; colliders on the same object never pair. Collision enter
// needs a solid contact with at least one dynamic body (static and kinematic colliders do not
// collide with each other).
//
// Queries see colliders where they were at the last sync: every step, and once per frame before
// the first query (so objects moved or created earlier in the frame are seen); SyncTransforms()
// forces it.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Engine;
class World;
class Collider;
class Rigidbody;
class BulletBody;
class ContactTracker;
struct BulletState;
struct ColliderPair;

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics world, made (and hooked to its fixed step) on first use.
    static PhysicsWorld& Of(Engine& engine);
    // The physics world of the engine running this world, made on first use; nullptr when no
    // running engine owns it.
    static PhysicsWorld* For(const World& world);

    // Nearest non-trigger (by default) collider on the layers of mask along the ray; false
    // when nothing is hit. direction need not be unit length.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 LayerMask mask, RaycastHit& hit, const QueryFilter& filter = {});
    bool RaycastDown(const glm::vec3& origin, float maxDistance, LayerMask mask, RaycastHit& hit,
                     const QueryFilter& filter = {});
    // A sphere swept along the ray; hit.distance is how far its centre travelled.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                    float maxDistance, LayerMask mask, RaycastHit& hit,
                    const QueryFilter& filter = {});
    // Objects whose colliders touch the sphere, each once, in collider registration order.
    std::vector<GameObject*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                           const QueryFilter& filter = {});
    // The same as colliders (an object with two touching colliders appears twice).
    std::vector<Collider*> OverlapSphereColliders(const glm::vec3& center, float radius,
                                                  LayerMask mask, const QueryFilter& filter = {});
    // Colliders currently paired with this one as a trigger pair (as of the last step).
    std::vector<Collider*> TriggerContacts(const Collider& collider) const;

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);

    // One physics step of dt seconds (the engine calls it on its fixed step).
    // In a wide world, where the player is: solid bodies without a Rigidbody that lie farther
    // than parkBeyond from it are parked (they rest in Bullet where they were and are not
    // synced) and come back when they come within it, checked every few steps; triggers,
    // Rigidbodies and anything around the focus are never parked. Queries and triggers near
    // the focus see everything as it is. Given every frame by whoever follows the player; a
    // focus not given for a few frames (the player is gone) parks nothing, as does
    // parkBeyond 0.
    void SetFocus(const glm::vec3& point, float parkBeyond);

    void Step(float dt);
    void SyncTransforms();
    size_t ColliderCount() const { return bodies_.size(); }

  private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void SyncIfStale();
    void UpdateParking();
    bool FarFromFocus(const BulletBody& body) const;
    void Unhook(BulletBody& body);
    void FindPairs(std::vector<struct ColliderPair>& triggers,
                   std::vector<struct ColliderPair>& collisions);
    void Deliver(const std::vector<struct PendingContact>& events);

    Engine& engine_;
    std::unique_ptr<BulletState> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<std::unique_ptr<BulletBody>> bodies_;  // registration order
    std::vector<BulletBody*> dynamicBodies_;           // as of the last sync
    std::vector<BulletBody*> queue_;                   // for the next sync to look at
    std::vector<BulletBody*> visiting_;                // the sync's, its storage kept
    std::vector<Rigidbody*> rigidbodies_;              // enabled ones
    std::vector<ColliderPair> triggerPairs_;           // a step's pairs, their storage kept
    std::vector<ColliderPair> collisionPairs_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t nextSerial_ = 1;
    long syncedFrame_ = -1;
    std::uint64_t steps_ = 0;  // physics steps run
    glm::vec3 focus_{0.0f};
    float parkBeyond_ = 0.0f;
    long focusFrame_ = -1000;  // the frame the focus was last given in
    int stepsUntilParking_ = 0;
};

// The running engine's physics world.
PhysicsWorld& physics();

}  // namespace engine
