/*
 * Steers a nav agent after its target and switches an animator between walking and sitting. Start
 * and Update share HeadForTarget, while the trigger callbacks change only the pose and leave the
 * agent's destination alone.
 */
#include "career/LionessFollow.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"

namespace {
constexpr float kReplanDistance = 0.5f;
constexpr int kWalking = 1;
constexpr int kSitting = 3;
}  // namespace

void LionessFollow::Start() {
    HeadForTarget();
    if (auto* a = anim.Get()) a->SetInt("animState", kWalking);
}

void LionessFollow::Update() {
    HeadForTarget();
}

void LionessFollow::HeadForTarget() {
    auto* a = agent.Get();
    auto* target = Target.Get();
    if (!a || !target || !a->IsActiveAndEnabled()) return;
    // A new path only once the target has moved on: planning every frame buys nothing.
    const glm::vec3 at = target->transform().position();
    // The agent's own destination serves as the memory of the last plan: a target 0.4 away from it
    // keeps the path, one 0.6 away gets a new one.
    if (glm::distance(at, a->destination()) > kReplanDistance) a->SetDestination(at);
}

void LionessFollow::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag("Stop"))
        if (auto* a = anim.Get()) a->SetInt("animState", kSitting);
}

void LionessFollow::OnTriggerExit(engine::GameObject& other) {
    if (other.CompareTag("Stop"))
        if (auto* a = anim.Get()) a->SetInt("animState", kWalking);
}
