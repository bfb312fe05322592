/*
 * Gives an object motion through a Bullet body when one exists, and through its own stored
 * velocity when none does. The velocity and force methods ask LiveBody which case holds: a live
 * body gets the call directly, otherwise the change goes into the stored velocities or the pending
 * sums. Bind hands that stored state to a new body, while FlyFree spends it on steps without one;
 * both then clear the pending sums, so a push counts once.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Force and acceleration modes act over the step; the others at once.
bool Instant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}
bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

btRigidBody* Rigidbody::LiveBody() const {
    Collider* c = collider_.Get();
    // The collider may be gone, have no Bullet body, or be driven by a different Rigidbody; each
    // case counts as having no body, and callers fall back on the stored state.
    if (!c || !c->body_ || !c->body_->body || c->body_->driver.Get() != this) return nullptr;
    return c->body_->body.get();
}

Collider* Rigidbody::bodyCollider() const {
    return LiveBody() ? collider_.Get() : nullptr;
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* body = LiveBody()) return ToGlm(body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = v;
    if (btRigidBody* body = LiveBody()) {
        body->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so without this the new velocity would wait until
        // something else woke it.
        body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* body = LiveBody()) return ToGlm(body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* body = LiveBody()) {
        body->setAngularVelocity(ToBt(w));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // Multiplying by mass turns the mass-free modes into a plain force or impulse, because the
    // later division cancels it: with mass 2, a VelocityChange of 3 becomes an impulse of 6, and 6
    // / 2 adds 3.
    const glm::vec3 f = IgnoresMass(mode) ? force * mass : force;
    if (btRigidBody* body = LiveBody()) {
        if (Instant(mode))
            body->applyCentralImpulse(ToBt(f));
        else
            body->applyCentralForce(ToBt(f));
        body->activate(true);
        return;
    }
    // An impulse needs no time step, so velocity() shows it straight away; a force has to wait for
    // a dt and is summed until then. A mass of zero or less adds nothing instead of dividing by
    // it.
    if (Instant(mode))
        velocity_ += mass > 0.0f ? f / mass : glm::vec3(0.0f);
    else
        pendingForce_ += f;
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& point, ForceMode mode) {
    const glm::vec3 f = IgnoresMass(mode) ? force * mass : force;
    if (btRigidBody* body = LiveBody()) {
        // Bullet expects the arm from the centre of mass, not the world point itself.
        const btVector3 arm = ToBt(point) - body->getCenterOfMassPosition();
        if (Instant(mode))
            body->applyImpulse(ToBt(f), arm);
        else
            body->applyForce(ToBt(f), arm);
        body->activate(true);
        return;
    }
    // No body yet: the push goes to the centre, the turn is kept for when the body exists.
    const glm::vec3 turn = glm::cross(point - PendingCenter(), f);
    // f already includes the mass, so the mode is reduced to Impulse or Force; passing
    // VelocityChange on would multiply by mass twice.
    AddForce(f, Instant(mode) ? ForceMode::Impulse : ForceMode::Force);
    if (Instant(mode))
        pendingTorqueImpulse_ += turn;
    else
        pendingTorque_ += turn;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    const glm::vec3 t = IgnoresMass(mode) ? torque * mass : torque;
    if (btRigidBody* body = LiveBody()) {
        if (Instant(mode))
            body->applyTorqueImpulse(ToBt(t));
        else
            body->applyTorque(ToBt(t));
        body->activate(true);
        return;
    }
    (Instant(mode) ? pendingTorqueImpulse_ : pendingTorque_) += t;
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = LiveBody();
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = LiveBody()) body->activate(true);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(gameObject().world())) world->Add(*this);
}

void Rigidbody::OnDisable() {
    // The physics world notices at its next sync and leaves the collider static.
    velocity_ = velocity();
    // Both velocities are read back before leaving, so Bind or FlyFree can carry the motion on
    // after the component is enabled again.
    angularVelocity_ = angularVelocity();
    Leave();
}

void Rigidbody::OnDestroy() {
    Leave();
}

Rigidbody::~Rigidbody() {
    Leave();
}

// Reached from OnDisable, OnDestroy and the destructor; Remove clears physics_, so repeated calls
// do nothing. The world keeps a raw pointer to this component, which must not outlive it.
void Rigidbody::Leave() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody::FlyFree(float dt, const glm::vec3& gravity) {
    if (isKinematic || LiveBody()) return;
    const float invMass = 1.0f / std::max(mass, 1e-3f);
    glm::vec3 v =
        velocity_ + (pendingForce_ * invMass + (useGravity ? gravity : glm::vec3(0))) * dt;
    // The torque impulse is divided by dt and multiplied by it again, so it counts in full
    // whatever the step length; dt must not be zero.
    glm::vec3 w = angularVelocity_ + (pendingTorque_ + pendingTorqueImpulse_ / dt) * invMass * dt;
    pendingForce_ = pendingTorque_ = pendingTorqueImpulse_ = glm::vec3(0.0f);
    // Raising to dt makes damping independent of the step rate: a drag of 0.5 leaves half the
    // speed after one second, in however many steps.
    v *= std::pow(1.0f - std::clamp(drag, 0.0f, 1.0f), dt);
    w *= std::pow(1.0f - std::clamp(angularDrag, 0.0f, 1.0f), dt);
    for (int axis = 0; axis < 3; ++axis) {
        // The flags for X, Y and Z are adjacent bits, so shifting the X flag by 1 gives Y and by 2
        // gives Z.
        if (constraints & (kFreezePositionX << axis)) v[axis] = 0.0f;
        if (constraints & (kFreezeRotationX << axis)) w[axis] = 0.0f;
    }
    velocity_ = v;
    angularVelocity_ = w;
    transform().Translate(v * dt);
    const float turn = glm::length(w) * dt;
    // Also keeps a zero w away from normalize, which would put NaN into the rotation.
    if (turn > 1e-7f)
        transform().SetRotation(
            glm::normalize(glm::angleAxis(turn, glm::normalize(w)) * transform().rotation()));
}

glm::vec3 Rigidbody::PendingCenter() const {
    for (Collider* c : gameObject().GetComponents<Collider>())
        if (!c->isTrigger && c->CanBeDynamic()) return c->WorldCenter();
    return transform().position();
}

void Rigidbody::Bind(Collider* collider) {
    collider_ = collider;
    // Finds a body only if the collider's body and its driver were set before this call; otherwise
    // the pending sums stay for later.
    btRigidBody* body = LiveBody();
    if (!body) return;
    body->setLinearVelocity(ToBt(velocity_));
    body->setAngularVelocity(ToBt(angularVelocity_));
    body->applyCentralForce(ToBt(pendingForce_));
    body->applyTorque(ToBt(pendingTorque_));
    body->applyTorqueImpulse(ToBt(pendingTorqueImpulse_));
    pendingForce_ = pendingTorque_ = pendingTorqueImpulse_ = glm::vec3(0.0f);
}

}  // namespace engine
