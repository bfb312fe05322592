#pragma once
// Pairs of colliders that touch, step to step: the difference between two steps is the enter
// and exit events. Pairs of a collider that leaves physics are forgotten without an event.
#include <cstdint>
#include <vector>

#include "platform/object/Ref.h"

namespace engine {

class Collider;

struct ColliderPair {
    Collider* first;  // the trigger side when only one is a trigger, else the earlier one
    Collider* second;
    std::uint64_t lowSerial;
    std::uint64_t highSerial;
};

ColliderPair MakePair(Collider& a, Collider& b);

enum class ContactEvent { TriggerEnter, TriggerExit, CollisionEnter };

struct PendingContact {
    ContactEvent kind;
    Ref<Collider> first;
    Ref<Collider> second;
};

class ContactTracker {
  public:
    // This step's pairs (any order, duplicates allowed); appends the changes to events. now is
    // left holding the step before's pairs, so that its storage serves the next step.
    void UpdateTriggers(std::vector<ColliderPair>& now, std::vector<PendingContact>& events);
    void UpdateCollisions(std::vector<ColliderPair>& now, std::vector<PendingContact>& events);
    void Forget(const Collider& collider);
    // The colliders paired with this one as trigger pairs.
    std::vector<Collider*> TriggerPartners(const Collider& collider) const;

  private:
    std::vector<ColliderPair> triggers_;  // sorted by serials
    std::vector<ColliderPair> collisions_;
};

}  // namespace engine
