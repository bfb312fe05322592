/*
 * Ties a collider's time in physics to its component callbacks: OnEnable registers it with its
 * object's world, while disabling, destroying and the destructor all go through Leave(), which
 * does nothing while physics_ is null. Lookups of the Rigidbody and the sibling colliders go
 * through one cache, refreshed when the object's component version changes.
 */
#include "platform/physics/Collider.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBundle.h"

namespace engine {

Collider::~Collider() {
    Leave();
}

Rigidbody* Collider::attachedRigidbody() const {
    FindNeighbours();
    // The cache holds the Rigidbody even while it is disabled, so its enabled state is asked
    // afresh on each call.
    return rigidbody_ && rigidbody_->IsActiveAndEnabled() ? rigidbody_ : nullptr;
}

const std::vector<Collider*>& Collider::collidersOnObject() const {
    FindNeighbours();
    return colliders_;
}

void Collider::FindNeighbours() const {
    const GameObject& object = gameObject();
    if (neighboursVersion_ == object.componentsVersion()) return;
    neighboursVersion_ = object.componentsVersion();
    rigidbody_ = object.GetComponent<Rigidbody>();
    colliders_ = object.GetComponents<Collider>();
}

bool Collider::IsDynamic() const {
    return body_ && body_->mode == BodyMode::Dynamic && body_->body != nullptr;
}

glm::vec3 Collider::WorldCenter() const {
    return transform().position() + transform().rotation() * (center * transform().lossyScale());
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(gameObject().world())) world->Add(*this);
}

void Collider::OnDisable() {
    Leave();
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::Leave() {
    if (physics_) physics_->Remove(*this);
}

}  // namespace engine
