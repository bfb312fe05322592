#pragma once
// Base of every collider. A collider takes part in physics while it is enabled and its object
// is active; it follows its object's transform every step unless a dynamic Rigidbody on the
// same object drives it, in which case the object follows the body.
//
// Callbacks (OnTriggerEnter/Exit, OnCollisionEnter) reach every component of both objects of
// a pair, enabled or not, after the physics step. Switching a collider (or its object) off, or
// destroying it, forgets its pairs without any exit; switching it back on raises enter again
// for whatever it overlaps at the next step.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
class BulletBody;
struct ShapeBundle;

class Collider : public Component {
  public:
    ~Collider() override;

    // A trigger reports overlaps and never pushes anything; rays and overlaps skip it.
    bool isTrigger = false;
    // Offset of the shape from the object's origin, in the object's local space.
    glm::vec3 center{0.0f};

    // The enabled Rigidbody on this object, if any (kinematic or dynamic).
    Rigidbody* attachedRigidbody() const;
    // Every collider on this object, this one included, in the order they were added.
    const std::vector<Collider*>& collidersOnObject() const;
    // True when its object holds no Rigidbody, enabled or not: cheap while the object's
    // components stay the same (the physics sync asks it of every collider each step).
    bool HasNoRigidbody() const {
        if (neighboursVersion_ != gameObject().componentsVersion()) FindNeighbours();
        return rigidbody_ == nullptr;
    }
    // True while a dynamic Rigidbody moves this collider.
    bool IsDynamic() const;
    // Registered with the physics world (enabled on an active object).
    bool InPhysics() const { return physics_ != nullptr; }
    // The shape's centre in world space.
    glm::vec3 WorldCenter() const;
    // Stable order of registration, for deterministic callback order.
    std::uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shape description for change detection; a changed value rebuilds the shape.
    virtual glm::vec4 ShapeParams() const = 0;
    // A Bullet shape for the given absolute world scale; an empty bundle when the collider
    // has nothing to collide with (bad mesh data).
    virtual ShapeBundle BuildShape(const glm::vec3& scale) const = 0;
    // Static meshes cannot be moved by a dynamic body.
    virtual bool CanBeDynamic() const { return true; }

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void Leave();
    // Finds the object's Rigidbody and colliders again once its components changed.
    void FindNeighbours() const;

    PhysicsWorld* physics_ = nullptr;
    BulletBody* body_ = nullptr;  // owned by physics_
    std::uint64_t serial_ = 0;
    mutable std::uint64_t neighboursVersion_ = ~std::uint64_t{0};
    mutable Rigidbody* rigidbody_ = nullptr;  // the first on the object, enabled or not
    mutable std::vector<Collider*> colliders_;
};

}  // namespace engine
