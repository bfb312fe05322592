#include "career/BulletTarget.h"

#include <glm/gtc/quaternion.hpp>

#include "career/CameraShake.h"
#include "career/NewPlayerController.h"
#include "core/FailCause.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/animal/AnimalController.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace {

constexpr float kMinAimLength = 0.00001f;
constexpr float kVanishSeconds = 2.0f;  // a bullet in the lion is destroyed this much later

// glm's quatLookAt looks down -Z; the engine's forward is +Z.
glm::quat LookAlong(const glm::vec3& direction) {
    return glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

void BulletTarget::Update() {
    engine::GameObject* target = Target.Get();
    if (!target) {
        // Nothing left to fly at: gone, and nothing else this frame.
        engine::world().Destroy(&gameObject());
        return;
    }
    targetposition = target->transform().position() + glm::vec3(0.0f, morenum, 0.0f);
    glm::vec3 direction = targetposition - transform().position();
    direction =
        glm::length(direction) < kMinAimLength ? glm::vec3(0.0f) : glm::normalize(direction);
    const float dt = engine::gameTime().deltaTime();
    if (direction != glm::vec3(0.0f)) {
        const glm::quat wanted = LookAlong(direction);
        const float t = glm::clamp(rotationSpeed * dt, 0.0f, 1.0f);
        transform().SetRotation(glm::slerp(transform().rotation(), wanted, t));
    }
    transform().Translate(transform().forward() * speed * dt);
}

void BulletTarget::OnTriggerEnter(engine::GameObject& other) {
    if (spent_ || FliesThrough(other)) return;
    // Its own target is hit too: a protected partner the hunter aimed at.
    if (other.CompareTag("Player") || &other == Target.Get()) {
        HitLion(other);
        return;
    }
    spent_ = true;
    engine::world().Destroy(&gameObject());
}

bool BulletTarget::FliesThrough(const engine::GameObject& other) {
    static const char* const kNames[] = {"Lock on Target", "Enemy Search Health (1)",
                                         "AttackTrigger", "TowerTrigger"};
    for (const char* name : kNames)
        if (other.name == name) return true;
    return other.CompareTag("specialattacktrigger") || other.CompareTag("attacktrigger");
}

// Hidden at once and harmless from now on; the object goes two seconds later.
void BulletTarget::HitLion(engine::GameObject& lion) {
    spent_ = true;
    if (auto* looks = gameObject().GetComponent<engine::MeshRenderer>()) looks->visible = false;
    for (auto* collider : gameObject().GetComponents<engine::Collider>())
        collider->SetEnabled(false);
    auto* record = lion.GetComponent<NewPlayerController>();
    if (record) record->lastHurtBy = fail_cause::kShot;  // a death now is the hunters' doing
    if (auto* animal = lion.GetComponent<engine::AnimalController>()) animal->TakeDamage(damage);
    if (record) record->lastHurtBy = fail_cause::kFight;
    CameraShake::Jolt();
    StartSequence(DestroyLater(kVanishSeconds));
}

engine::Sequence BulletTarget::DestroyLater(float seconds) {
    co_await engine::Wait(seconds);
    engine::world().Destroy(&gameObject());
}
