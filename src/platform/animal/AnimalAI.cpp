/*
 * Drives one animal in turns: Think, run on a timer, picks what to do, while FightStep and
 * ChaseStep carry on a fight or chase every turn. Thinking sets fighting_ and chasing_, and the
 * steps may clear them. Movement goes out through the NavAgent, state, stamina and strikes through
 * the AnimalController, both of which Start finds or adds. Time is measured from turn to turn, not
 * by frame, so skipped updates lose none.
 */
#include "platform/animal/AnimalAI.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/animal/AnimalController.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace engine {
namespace {

constexpr float kCalmFactor = 1.5f;        // calm once the predator is this much further off
constexpr float kHurtNoticeFactor = 3.0f;  // a hurt animal looks this much further
constexpr float kCheapTierSlowdown = 4.0f;
constexpr int kFarFrames = 8;  // frames between the turns of an animal far from the player
constexpr double kFleeReplanSeconds = 1.0;
// Degrees off the line straight away from the predator, tried in order, so the smallest turn that
// works wins.
constexpr float kFleeAngles[] = {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f};
constexpr float kTiringBelow = 1.0f / 3.0f;  // stamina under which the flight slows

glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

glm::vec3 RotateYaw(const glm::vec3& v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

}  // namespace

// The controller and the agent are added at Start only when still missing: a scene builder may
// add its own after this component.
void AnimalAI::Start() {
    animal_ = gameObject().GetComponent<AnimalController>();
    if (!animal_) animal_ = gameObject().AddComponent<AnimalController>();
    agent_ = gameObject().GetComponent<NavAgent>();
    if (!agent_) agent_ = gameObject().AddComponent<NavAgent>();
    // Only leaves a note; the next ThinkPrey uses it for one wider look and clears it.
    animal_->healthChanged.AddListener(this, [this](float) { hurt_ = true; });
    if (role == AnimalRole::Predator) animal_->SetPredator(true);
    home_ = transform().position();
    // One frame back, so the first turn sees one frame's time rather than the whole game's so far.
    lastTurnAt_ = gameTime().time() - gameTime().deltaTime();
    agent_->speed = animal_->tuning.walkSpeed;
    // Spread the decisions of a herd over the interval, and its far turns over the frames.
    thinkTimer_ = rng().Range(0.0f, thinkInterval);
    // A timer of 0.1 in an interval of 0.25 gives 3 frames. The remainder folds a timer equal to
    // the interval, which would give 8, back to 0.
    if (thinkInterval > 0.0f)
        firstFarSkip_ = static_cast<int>(thinkTimer_ / thinkInterval * kFarFrames) % kFarFrames;
}

GameObject* AnimalAI::currentTarget() const {
    if (GameObject* t = target.Get()) return t;
    return sharedTarget ? sharedTarget->value.Get() : nullptr;
}

void AnimalAI::Update() {
    TakeTurn();
    // Far from the player (the crowd's cheap tier) an animal that only grazes, wanders or
    // flees sits out the frames until its next turn, with the time gone by since, which keeps
    // a big herd's frame small; a fight or a chase runs every frame wherever it is.
    if (agent_ && agent_->cheapTier() && !fighting_ && !chasing_) {
        // The spread wait is used once; after it, seven skipped frames and one turn make up
        // kFarFrames, so the offsets between animals last.
        SkipUpdates(firstFarSkip_ >= 0 ? firstFarSkip_ : kFarFrames - 1);
        firstFarSkip_ = -1;
    }
}

void AnimalAI::TakeTurn() {
    const double now = gameTime().time();
    const float dt = static_cast<float>(now - lastTurnAt_);
    lastTurnAt_ = now;
    if (!animal_ || animal_->isDead()) return;
    thinkTimer_ -= dt;
    if (thinkTimer_ <= 0.0f) {
        // Adding instead of resetting keeps the overrun: at -0.05 an interval of 0.25 leaves 0.2,
        // so the average rate holds.
        thinkTimer_ += thinkInterval * (agent_->cheapTier() ? kCheapTierSlowdown : 1.0f);
        Think();
    }
    if (role == AnimalRole::Prey) UpdateEndurance(dt);
    if (fighting_) FightStep();
    if (chasing_) ChaseStep();
    animal_->SetSpeedParameter(glm::length(Flat(agent_->velocity())));
}

void AnimalAI::Think() {
    if (role == AnimalRole::Prey)
        ThinkPrey();
    else
        ThinkPredator();
}

AnimalController* AnimalAI::NearestPredator(float radius) const {
    AnimalController* nearest = nullptr;
    float best = radius;
    for (AnimalController* predator : AnimalController::Predators()) {
        if (predator == animal_ || predator->isDead()) continue;
        const float d = FlatDistance(predator->transform().position());
        if (d < best) best = d, nearest = predator;
    }
    return nearest;
}

// A predator in sight replaces the remembered one; otherwise that one is kept until LostInterest.
// The two distances differ so that the animal does not flicker at the edge: with a notice radius
// of 10 it is alarmed within 10 and calms beyond 15.
void AnimalAI::ThinkPrey() {
    const AnimalTuning& t = animal_->tuning;
    const float lookRadius = t.noticeRadius * (hurt_ ? kHurtNoticeFactor : 1.0f);
    hurt_ = false;
    if (AnimalController* noticed = NearestPredator(lookRadius))
        enemy_ = noticed;
    else if (enemy_ && LostInterest(*enemy_))
        enemy_.Reset();
    AnimalController* enemy = enemy_.Get();
    SetAlert(enemy != nullptr);
    fighting_ = enemy && t.fightsBack;
    if (fighting_) return;  // FightStep runs every frame
    if (enemy)
        Flee(*enemy);
    else
        Wander();
}

bool AnimalAI::LostInterest(const AnimalController& enemy) const {
    if (enemy.isDead() || !enemy.IsActiveAndEnabled()) return true;
    return FlatDistance(enemy.transform().position()) > animal_->tuning.noticeRadius * kCalmFactor;
}

// Listeners hear changes only. Calming also drops the flight path and clears walking_, or Wander
// would take the missing path for an arrival and start a grazing pause.
void AnimalAI::SetAlert(bool alert) {
    if (alert == alert_) return;
    alert_ = alert;
    if (!alert) {
        agent_->ResetPath();
        agent_->speed = animal_->tuning.walkSpeed;
        walking_ = false;
    }
    animal_->alertChanged.Invoke(alert);
}

void AnimalAI::Wander() {
    const double now = gameTime().time();
    if (agent_->hasPath()) return animal_->SetState(AnimalState::Locomotion);
    if (walking_) {  // just arrived: graze a while
        walking_ = false;
        idleUntil_ = now + animal_->tuning.wanderPause * rng().Range(0.5f, 1.5f);
    }
    if (now < idleUntil_) return animal_->SetState(AnimalState::Idle);
    const float angle = rng().Range(0.0f, 360.0f);
    // The square root spreads the points evenly over the disc, where a plain random distance would
    // crowd them at the centre; a value of 0.25 gives half the radius.
    const float distance = animal_->tuning.wanderRadius * std::sqrt(rng().Value());
    // Measured from home_, not from where the animal stands, so wandering does not drift away.
    const glm::vec3 wish = home_ + RotateYaw({0, 0, distance}, angle);
    Navigation* nav = Navigation::Find();
    const auto onMesh = nav ? nav->SamplePosition(wish) : std::nullopt;
    agent_->speed = animal_->tuning.walkSpeed;
    if (onMesh && agent_->SetDestination(*onMesh)) {
        walking_ = true;
        animal_->SetState(AnimalState::Locomotion);
    } else {
        idleUntil_ = now + animal_->tuning.wanderPause;  // try again later
    }
}

// Fleeing spends stamina, anything else gives it back; the agent's speed follows at once.
void AnimalAI::UpdateEndurance(float dt) {
    if (dt <= 0.0f) return;
    const AnimalTuning& t = animal_->tuning;
    // Fighting back counts as rest here: it regains stamina.
    const bool fleeing = alert_ && !fighting_;
    animal_->SetStamina(animal_->stamina() + (fleeing ? -t.staminaDrain : t.staminaRegen) * dt);
    if (fleeing) agent_->speed = FleeSpeed();
}

// Full run speed down to a third of stamina, then a straight fall to the tired share at zero. With
// tiredSpeed 0.5 and stamina 1/6, fresh is 0.5 and the speed is 0.75 of runSpeed.
float AnimalAI::FleeSpeed() const {
    const AnimalTuning& t = animal_->tuning;
    const float fresh = std::min(animal_->stamina() / kTiringBelow, 1.0f);
    const float tired = std::clamp(t.tiredSpeed, 0.0f, 1.0f);
    return t.runSpeed * (tired + (1.0f - tired) * fresh);
}

void AnimalAI::Flee(const AnimalController& enemy) {
    const AnimalTuning& t = animal_->tuning;
    const double now = gameTime().time();
    const glm::vec3 from = enemy.transform().position();
    const bool close = FlatDistance(from) < t.noticeRadius * 0.5f;
    agent_->speed = FleeSpeed();
    animal_->SetState(AnimalState::Flee);
    // A path under way is kept unless the predator is within half the notice radius and the plan
    // is over a second old, so the animal does not change direction at every decision.
    if (agent_->hasPath() && !(close && now - fleePlannedAt_ > kFleeReplanSeconds)) return;
    fleePlannedAt_ = now;
    glm::vec3 away = Flat(transform().position() - from);
    // Standing on the same spot leaves no direction to normalize, so a fixed one is used.
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0, 0, 1);
    Navigation* nav = Navigation::Find();
    if (!nav) return;
    for (float angle : kFleeAngles) {
        const auto onMesh =
            nav->SamplePosition(transform().position() + RotateYaw(away, angle) * t.fleeDistance);
        // A point within a metre is no escape, as when the sample lands back beside the animal. If
        // no angle works, the next decision without a path tries them all again.
        if (onMesh && FlatDistance(*onMesh) > 1.0f && agent_->SetDestination(*onMesh)) return;
    }
}

void AnimalAI::FightStep() {
    AnimalController* enemy = enemy_.Get();
    if (!enemy || enemy->isDead()) {
        fighting_ = false;
        return;
    }
    agent_->speed = animal_->tuning.runSpeed;
    animal_->SetState(AnimalState::Fight);
    const glm::vec3 at = enemy->transform().position();
    // The enemy moves, so the destination is renewed each turn; once in range the path is dropped,
    // so that the agent stops before the animal turns and strikes.
    if (FlatDistance(at) > animal_->tuning.attackRange) {
        agent_->SetDestination(at);
        return;
    }
    agent_->ResetPath();
    Face(at);
    if (animal_->Strike()) enemy->TakeDamage(animal_->tuning.damage);
}

// A target without an AnimalController counts as alive as long as its object is active.
bool AnimalAI::WantsChase() const {
    GameObject* t = currentTarget();
    if (!t || !t->activeInHierarchy()) return false;
    if (auto* prey = t->GetComponent<AnimalController>(); prey && prey->isDead()) return false;
    return !command || command->value == AnimalCommand::AttackTarget;
}

void AnimalAI::ThinkPredator() {
    chasing_ = WantsChase();
    if (!chasing_) {
        agent_->ResetPath();
        animal_->SetState(AnimalState::Idle);
    }
}

void AnimalAI::ChaseStep() {
    // Asked again every turn, since the target may die or vanish between decisions; it also
    // guarantees that currentTarget() below is not null.
    if (!WantsChase()) {
        chasing_ = false;
        agent_->ResetPath();
        animal_->SetState(AnimalState::Idle);
        return;
    }
    const glm::vec3 at = currentTarget()->transform().position();
    agent_->speed = sprint_ ? animal_->tuning.runSpeed : animal_->tuning.walkSpeed;
    animal_->SetState(AnimalState::Chase);
    if (FlatDistance(at) > animal_->tuning.attackRange) {
        agent_->SetDestination(at);
        return;
    }
    agent_->ResetPath();
    Face(at);
    // The result is not needed: unlike FightStep, this deals no damage itself.
    animal_->Strike();
}

void AnimalAI::Face(const glm::vec3& point) {
    const glm::vec3 to = Flat(point - transform().position());
    // A point right on the animal gives no meaningful heading, so the old one stays.
    if (glm::length(to) < 1e-4f) return;
    // Yaw 0 looks along +z, hence x before z: a point along +x gives 90 degrees.
    const float yaw = std::atan2(to.x, to.z);
    transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

// Height is left out, so a slope does not stretch the notice and attack ranges.
float AnimalAI::FlatDistance(const glm::vec3& point) const {
    return glm::length(Flat(point - transform().position()));
}

SAVANNA_REGISTER(AnimalAI) {
    r.SAVANNA_OP(SetSprint);
}

}  // namespace engine
