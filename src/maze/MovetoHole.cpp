/*
 * Turns collisions of a maze ball into pushes and, at a hole, into the end of its stage. Contact
 * with an "Animal" gives an impulse towards TargetHole; contact with a "TargetHole" sinks the
 * ball, once, and raises the shared BallInHole flag.
 */
#include "maze/MovetoHole.h"

#include "platform/anim/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace {

// Below this distance the direction counts as zero, as dividing by a length of zero would give an
// invalid force.
constexpr float kNoDirection = 0.00001f;

void SetChildActive(engine::GameObject* parent, size_t index, bool active) {
    engine::GameObject* child = parent ? parent->GetChild(index) : nullptr;
    if (child)
        child->SetActive(active);
    else
        engine::LogWarn("maze ball: no child {} to switch", index);
}

}  // namespace

void MovetoHole::Start() {
    // The flag is static and outlives a scene, so a value left from an earlier maze must be
    // cleared.
    BallInHole = false;
}

void MovetoHole::OnCollisionEnter(engine::GameObject& other) {
    if (sunk_) return;
    if (other.CompareTag("Animal"))
        PushTowardsHole();
    else if (other.CompareTag("TargetHole"))
        SinkInto(other);
}

void MovetoHole::PushTowardsHole() {
    engine::GameObject* hole = TargetHole.Get();
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!hole || !body) return;
    glm::vec3 direction = hole->transform().position() - transform().position();
    const float length = glm::length(direction);
    direction = length > kNoDirection ? direction / length : glm::vec3(0.0f);
    // The direction has length one, so a push is equally strong near the hole and far from it.
    body->AddForceAtPosition(direction * pushImpulse, transform().position(),
                             engine::ForceMode::Impulse);
}

void MovetoHole::SinkInto(engine::GameObject& hole) {
    sunk_ = true;
    SetChildActive(&hole, 1, true);
    engine::GameObject* target = TargetHole.Get();
    engine::GameObject* shown = target ? target->GetChild(0) : nullptr;
    if (auto* mesh = shown ? shown->GetComponent<engine::MeshRenderer>() : nullptr)
        mesh->tint = BallMaterial;
    else
        engine::LogWarn("maze ball: its hole has no ball to show");
    engine::World& world = gameObject().world();
    // StatusBar is a member and is still read below, so this relies on Destroy not freeing the
    // ball at once.
    world.Destroy(&gameObject());
    if (auto* collider = hole.GetComponent<engine::Collider>()) world.Destroy(collider);
    SetChildActive(StatusBar.Get(), 1, false);
    SetChildActive(StatusBar.Get(), 2, true);
    BallInHole = true;
}
