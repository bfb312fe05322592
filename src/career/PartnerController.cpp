/*
 * Walks a nav agent to its target and lets a registered operation choose how far short of it the
 * agent stops. Update does nothing while the agent or target is missing or the agent is inactive.
 */
#include "career/PartnerController.h"

#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace {
constexpr float kReplanDistance = 0.5f;
constexpr float kFarStop = 5.0f;
constexpr float kNearStop = 2.0f;
}  // namespace

void PartnerController::Update() {
    auto* a = agent.Get();
    auto* goal = target.Get();
    if (!a || !goal || !a->IsActiveAndEnabled()) return;
    // A new path only once the target has moved on: planning every frame buys nothing.
    const glm::vec3 at = goal->transform().position();
    if (glm::distance(at, a->destination()) > kReplanDistance) a->SetDestination(at);
}

// The target reference stays as it is; the index picks only a stopping distance, which Update
// never overwrites.
void PartnerController::SetTarget(int TargetIndex) {
    auto* a = agent.Get();
    if (!a) return;
    if (TargetIndex == 1) a->stoppingDistance = kFarStop;
    if (TargetIndex == 2) a->stoppingDistance = kNearStop;
}

SAVANNA_REGISTER(PartnerController) {
    r.SAVANNA_OP(SetTarget);
}
