#include "career/LookAt_Scpt.h"

#include <cmath>

#include "career/GameManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace {
constexpr float kFlatEpsilon = 1e-10f;  // squared metres: the target is right above or below
}

void LookAt_Scpt::Start() {
    if (auto* gm = GameManager::instance.Get()) target = gm->CurrentPlyer;
}

void LookAt_Scpt::Update() {
    engine::GameObject* t = target.Get();
    if (!t) {
        // Once per loss of the target, not at every step.
        if (!warned_) engine::LogWarn("Target object is not assigned.");
        warned_ = true;
        return;
    }
    warned_ = false;
    glm::vec3 flat = t->transform().position() - transform().position();
    flat.y = 0.0f;
    if (glm::dot(flat, flat) < kFlatEpsilon) return;
    const glm::vec3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, glm::degrees(std::atan2(flat.x, flat.z)), euler.z});
}
