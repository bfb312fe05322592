#pragma once
// The animal locomotion controller's core, for the lion and the prey alike: health and
// stamina (0..1) with change events, a death raised once, strikes through attack volumes, and
// the state the animal is in. Steering comes from a LionController (the player's input) or an
// AnimalAI (wander, flee, fight, chase) on the same object.
//
// Animator parameters it sets (on an Animator of this object or its children):
//   "Speed" float (metres per second), "Sprint" bool, "Grounded" bool, "Jump" trigger,
//   "Attack" trigger (each strike), "SpecialAttack" trigger, "Damage" trigger, "Dead" bool,
//   "State" int (the AnimalState id); the animator's state name follows the state.
#include <vector>

#include "platform/animal/AnimalState.h"
#include "platform/animal/AnimalTuning.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

namespace engine {

class Animator;
class GameObject;
class AttackVolume;

class AnimalController : public Component {
  public:
    AnimalTuning tuning;
    // Where strikes land. Empty: every AttackVolume among this object's children. Only the
    // volumes that are on count; the game switches them, this controller never does.
    std::vector<Ref<AttackVolume>> attackVolumes;
    // False for an animal other animals' strikes never hurt (a partner at the lion's side);
    // TakeDamage still does.
    bool hurtByStrikes = true;

    Event<float> healthChanged;   // 0..1
    Event<float> staminaChanged;  // 0..1
    Event<> died;                 // once
    Event<> struck;               // at each strike, hit or miss
    Event<GameObject*> landed;    // for each animal a strike (or special strike) hurt
    Event<> specialStruck;
    Event<int> stateChanged;   // the new state id
    Event<bool> alertChanged;  // an AI noticed a predator (true) or calmed down (false)

    float health() const { return health_; }
    float stamina() const { return stamina_; }
    bool isDead() const { return dead_; }
    int state() const { return state_; }

    // Takes points of damage (tuning.maxHealth is full health). Ignored once dead.
    void TakeDamage(float amount);
    // A strike: at most tuning.strikeRate per second and never once dead. Raises struck and
    // hurts every other animal inside an active attack volume. False when it did not happen.
    bool Strike();
    // The special strike: raises specialStruck and deals tuning.specialDamage the same way.
    void SpecialStrike();
    // Puts the animal in a state by id; AnimalState::Death kills it (once). An id that is no
    // state is a log line and changes nothing.
    void ForceState(int id);

    // For the steering components.
    void SetState(int id);
    void SetStamina(float value);
    void SetSpeedParameter(float metresPerSecond);
    Animator* animator();

    // Prey flee from (or fight) predators: the lion and its double.
    void SetPredator(bool predator);
    bool isPredator() const { return predator_; }
    // The predators that are on (dead ones included: check isDead).
    static const std::vector<AnimalController*>& Predators() { return predators_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Die();
    void HurtAnimalsInVolumes(float amount);
    std::vector<AnimalController*> AnimalsInVolumes();

    float health_ = 1.0f;
    float stamina_ = 1.0f;
    bool dead_ = false;
    int state_ = AnimalState::Idle;
    double lastStrike_ = -1e9;
    float lastSpeedParameter_ = -1.0f;
    Ref<Animator> animator_;
    long animatorSearchFrame_ = -1;
    bool predator_ = false;
    bool listed_ = false;
    void UpdateListing();

    static inline std::vector<AnimalController*> predators_;
};

}  // namespace engine
