#pragma once
// Makes the first enabled non-trigger collider on its object a physical body. Dynamic bodies
// (isKinematic false) move under gravity, forces and contacts and write their pose back to
// the transform after each step; kinematic ones follow the transform like plain colliders.
// A dynamic Rigidbody with no solid collider still moves under gravity and forces, touching
// nothing (the pieces of a broken tower whose colliders were switched off).
// Fields may change at any time (a tower's chunks stop being kinematic when it breaks); the
// next step applies them. Moving a dynamic body's transform from code teleports it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Component.h"
#include "platform/physics/PhysicsTypes.h"

class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;                            // linear damping, 0..1
    float angularDrag = 0.05f;                    // angular damping, 0..1
    std::uint32_t constraints = kConstraintNone;  // RigidbodyConstraints bits

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddImpulse(const glm::vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    // At a world point: the body also starts turning when the point is off its centre.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& point,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // The collider this body moves, or nullptr (none yet, or kinematic).
    Collider* bodyCollider() const;
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class RigidbodyBinding;
    friend class PhysicsWorld;

    // One step of free flight, for a dynamic Rigidbody that has no body.
    void FlyFree(float dt, const glm::vec3& gravity);
    void Leave();

    btRigidBody* LiveBody() const;
    glm::vec3 PendingCenter() const;
    // Called by the physics world when it makes (or stops making) a body for this component.
    void Bind(Collider* collider);

    PhysicsWorld* physics_ = nullptr;
    Ref<Collider> collider_;
    // Kept while no Bullet body exists yet, handed over when it does.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
    glm::vec3 pendingTorqueImpulse_{0.0f};
};

}  // namespace engine
