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
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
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
