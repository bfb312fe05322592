#pragma once
// The AI of an animal on the navmesh, through the AnimalController and NavAgent of its object
// (added when missing).
//
// Prey wander around where they started, notice a predator within tuning.noticeRadius (or the
// one that hurt them) and flee, or, with tuning.fightsBack, run at it and hit it at the strike
// rate. They calm down once the predator is half as far again as the notice radius. A long
// flight tires them (AnimalTuning::tiredSpeed), so a sprinting predator can run them down.
//
// A predator AI (the lion's double) waits until it has a live target and the command
// AnimalCommand::AttackTarget (or no command variable at all), then chases the target and
// strikes it from tuning.attackRange. Its strikes land through its attack volumes.
//
// Decisions are taken every thinkInterval seconds, four times less often for agents in the
// crowd's cheap tier (far from the player), where an animal that is not fighting or chasing
// also runs its frame's work only every few frames.
#include <memory>

#include <glm/glm.hpp>

#include "platform/animal/SharedVariables.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class AnimalController;
class GameObject;
class NavAgent;

enum class AnimalRole { Prey, Predator };

class AnimalAI : public Component {
  public:
    AnimalRole role = AnimalRole::Prey;
    Ref<GameObject> target;  // the AI target; sharedTarget's value when empty
    std::shared_ptr<SharedInt> command;
    std::shared_ptr<SharedTarget> sharedTarget;
    float thinkInterval = 0.25f;

    void SetTarget(Ref<GameObject> newTarget) { target = newTarget; }
    // Run instead of walk (the chase's sprint event).
    void SetSprint(bool sprint) { sprint_ = sprint; }
    GameObject* currentTarget() const;
    bool isAlerted() const { return alert_; }

    void Start() override;
    void Update() override;

  private:
    void TakeTurn();
    void Think();
    void ThinkPrey();
    void ThinkPredator();
    AnimalController* NearestPredator(float radius) const;
    void Wander();
    void Flee(const AnimalController& enemy);
    void UpdateEndurance(float dt);
    float FleeSpeed() const;
    void FightStep();
    void ChaseStep();
    void StrikeFrom(const glm::vec3& at, float range);
    void Face(const glm::vec3& point);
    bool LostInterest(const AnimalController& enemy) const;
    void SetAlert(bool alert);
    bool WantsChase() const;
    float FlatDistance(const glm::vec3& point) const;

    AnimalController* animal_ = nullptr;
    NavAgent* agent_ = nullptr;
    Ref<AnimalController> enemy_;  // the predator noticed
    glm::vec3 home_{0.0f};
    float thinkTimer_ = 0.0f;
    double lastTurnAt_ = 0.0;  // game time of the last turn
    int firstFarSkip_ = 0;     // frames the first far turn waits, to spread a herd's turns
    double idleUntil_ = 0.0;
    double fleePlannedAt_ = -1e9;
    bool walking_ = false;
    bool alert_ = false;
    bool hurt_ = false;
    bool fighting_ = false;
    bool chasing_ = false;
    bool sprint_ = false;
};

}  // namespace engine
