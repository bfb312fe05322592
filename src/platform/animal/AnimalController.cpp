/*
 * Turns damage, strikes and forced states into health, Animator parameters and events. A strike
 * gathers the animals in the attack volumes and calls TakeDamage on each living one, which leads
 * to Die once health reaches zero. Every state change, death included, goes through SetState, and
 * predators that are on share one static list kept by UpdateListing.
 */
#include "platform/animal/AnimalController.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/animal/AttackVolume.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace engine {
namespace {

constexpr float kSpeedParameterStep = 0.05f;  // smaller changes are not worth a write

}  // namespace

void AnimalController::OnEnable() {
    UpdateListing();
}
void AnimalController::OnDisable() {
    UpdateListing();
}

void AnimalController::SetPredator(bool predator) {
    predator_ = predator;
    UpdateListing();
}

// listed_ mirrors membership of the shared list, so repeated calls add no duplicate.
void AnimalController::UpdateListing() {
    const bool wanted = predator_ && IsActiveAndEnabled();
    if (wanted == listed_) return;
    listed_ = wanted;
    if (wanted)
        predators_.push_back(this);
    else
        std::erase(predators_, this);
}

Animator* AnimalController::animator() {
    if (Animator* a = animator_.Get()) return a;
    // Searched at most once a frame: most prey have no animator of their own to find.
    const long frame = gameTime().frameCount();
    if (frame != animatorSearchFrame_) {
        animatorSearchFrame_ = frame;
        animator_ = gameObject().GetComponentInChildren<Animator>(true);
    }
    return animator_.Get();
}

void AnimalController::TakeDamage(float amount) {
    if (dead_ || !(amount > 0.0f)) return;  // also drops NaN
    // Health is a fraction: 25 points against a maxHealth of 100 take 0.25, so the fourth such hit
    // reaches zero. The fallback of 1 avoids dividing by zero.
    const float full = tuning.maxHealth > 0.0f ? tuning.maxHealth : 1.0f;
    health_ = std::max(0.0f, health_ - amount / full);
    healthChanged.Invoke(health_);
    if (Animator* a = animator()) a->SetTrigger("Damage");
    if (health_ <= 0.0f) Die();
}

void AnimalController::Die() {
    if (dead_) return;
    // Set before the events below, so a listener that deals damage or forces Death again changes
    // nothing and died is raised once.
    dead_ = true;
    health_ = 0.0f;
    if (auto* agent = gameObject().GetComponent<NavAgent>()) agent->isStopped = true;
    SetState(AnimalState::Death);
    SetSpeedParameter(0.0f);
    if (Animator* a = animator()) a->SetBool("Dead", true);
    died.Invoke();
}

bool AnimalController::Strike() {
    if (dead_) return false;
    const double now = gameTime().time();
    // A strikeRate of 1.5 gives about 0.667 seconds between strikes. The tolerance below keeps
    // rounding from refusing a strike that is just due.
    const double interval = tuning.strikeRate > 0.0f ? 1.0 / tuning.strikeRate : 0.0;
    if (now - lastStrike_ < interval - 1e-6) return false;
    lastStrike_ = now;
    if (Animator* a = animator()) a->SetTrigger("Attack");
    struck.Invoke();
    HurtAnimalsInVolumes(tuning.damage);
    return true;
}

void AnimalController::SpecialStrike() {
    if (dead_) return;
    if (Animator* a = animator()) a->SetTrigger("SpecialAttack");
    specialStruck.Invoke();
    HurtAnimalsInVolumes(tuning.specialDamage);
}

std::vector<AnimalController*> AnimalController::AnimalsInVolumes() {
    std::vector<AttackVolume*> volumes;
    if (attackVolumes.empty()) {
        volumes = gameObject().GetComponentsInChildren<AttackVolume>();
    } else {
        for (const Ref<AttackVolume>& ref : attackVolumes)
            if (AttackVolume* v = ref.Get(); v && v->IsActiveAndEnabled()) volumes.push_back(v);
    }
    std::vector<AnimalController*> hit;
    for (AttackVolume* volume : volumes)
        for (GameObject* other : volume->Inside()) {
            auto* animal = other->GetComponentInParent<AnimalController>();
            // An animal can turn up through several objects or in two volumes; listing it once
            // makes a 25-point strike cost it 25, not 50.
            if (animal && animal != this && animal->hurtByStrikes &&
                std::find(hit.begin(), hit.end(), animal) == hit.end())
                hit.push_back(animal);
        }
    return hit;
}

void AnimalController::HurtAnimalsInVolumes(float amount) {
    // Collected first: a death handler may switch volumes or destroy objects.
    std::vector<Ref<AnimalController>> targets;
    for (AnimalController* animal : AnimalsInVolumes()) targets.emplace_back(animal);
    for (const auto& target : targets) {
        AnimalController* animal = target.Get();
        if (!animal || animal->isDead()) continue;
        animal->TakeDamage(amount);
        // Looked up again because listeners called during TakeDamage may destroy the animal.
        if (AnimalController* still = target.Get()) landed.Invoke(&still->gameObject());
    }
}

void AnimalController::ForceState(int id) {
    if (AnimalStateName(id).empty()) {
        LogWarn("AnimalController on '{}': no state {}", name(), id);
        return;
    }
    if (id == AnimalState::Death) {
        // Without this check, forcing Death on a dead animal would raise healthChanged again.
        if (dead_) return;
        health_ = 0.0f;
        healthChanged.Invoke(health_);
        Die();
        return;
    }
    if (!dead_) SetState(id);
}

// Checks neither the id nor dead_; ForceState checks both before calling.
void AnimalController::SetState(int id) {
    if (id == state_) return;
    state_ = id;
    if (Animator* a = animator()) {
        a->SetInt("State", id);
        a->Play(AnimalStateName(id));
    }
    stateChanged.Invoke(id);
}

void AnimalController::SetStamina(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == stamina_) return;
    stamina_ = value;
    staminaChanged.Invoke(stamina_);
}

void AnimalController::SetSpeedParameter(float metresPerSecond) {
    // Compared with the last value written, so slow changes add up: after 2.00, 2.03 is skipped
    // and 2.06 written. An exact zero passes however small the change, so a stopped animal keeps
    // no trace of speed.
    if (std::abs(metresPerSecond - lastSpeedParameter_) < kSpeedParameterStep &&
        !(metresPerSecond == 0.0f && lastSpeedParameter_ != 0.0f))
        return;
    lastSpeedParameter_ = metresPerSecond;
    if (Animator* a = animator()) a->SetFloat("Speed", metresPerSecond);
}

SAVANNA_REGISTER(AnimalController) {
    r.SAVANNA_OP(Strike).SAVANNA_OP(SpecialStrike).SAVANNA_OP(TakeDamage).SAVANNA_OP(ForceState);
}

}  // namespace engine
