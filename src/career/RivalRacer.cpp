/*
 * Runs a rival along a list of checkpoints and fails the level if it finishes before the lion.
 * Update handles at most one checkpoint per frame: it runs on, skips a missing one, advances, or
 * calls Finish for the last. Nothing moves until Go sets running, and finished stops the work for
 * good.
 */
#include "career/RivalRacer.h"

#include "career/GameManager.h"
#include "career/NextObjectOpen.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/SphereCollider.h"

namespace {
constexpr float kDefaultReach = 2.5f;
}

void RivalRacer::Update() {
    if (!running || finished) return;
    // An empty path returns here, before the index is used.
    if (current >= static_cast<int>(path.size())) return;
    engine::GameObject* checkpoint = path[static_cast<size_t>(current)].Get();
    if (!checkpoint) {
        engine::LogWarn("{}: checkpoint {} of its path is gone; skipping it", name(), current);
        ++current;
        return;
    }
    glm::vec3 to = checkpoint->transform().position() - transform().position();
    // Height is ignored, so a checkpoint placed above the ground can still be reached.
    to.y = 0.0f;
    if (glm::length(to) > ReachRadius(*checkpoint)) {
        RunTo(*checkpoint);
        return;
    }
    // With three checkpoints, current 2 is the last: it goes to Finish and current stays at 2.
    if (current + 1 == static_cast<int>(path.size())) {
        Finish(*checkpoint);
        return;
    }
    ++current;
}

void RivalRacer::RunTo(const engine::GameObject& checkpoint) {
    engine::NavAgent* a = agent.Get();
    if (!a || !a->IsActiveAndEnabled()) return;
    a->speed = speed;
    const glm::vec3 at = checkpoint.transform().position();
    // Sets a destination only when it differs, so the path is not planned again every frame.
    if (glm::distance(a->destination(), at) > 0.1f) a->SetDestination(at);
}

// First at the finish unless the lion has reached it already.
void RivalRacer::Finish(engine::GameObject& last) {
    finished = true;
    if (auto* a = agent.Get()) a->ResetPath();
    // NextObjectOpen switches the checkpoint off once the lion reaches it, so the search has to
    // cover inactive objects too. If reached is set, the lion came first and the level is not
    // failed.
    if (auto* trigger = last.GetComponentInChildren<NextObjectOpen>(true);
        trigger && trigger->reached)
        return;
    if (auto* gm = GameManager::instance.Get()) gm->FailLevelWithCause("rival");
}

// As close as the lion must come: the checkpoint's own trigger.
float RivalRacer::ReachRadius(engine::GameObject& checkpoint) {
    const auto* zone = checkpoint.GetComponentInChildren<engine::SphereCollider>(true);
    return zone ? zone->radius : kDefaultReach;
}
