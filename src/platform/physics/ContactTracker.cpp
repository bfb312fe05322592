#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"

namespace engine {
namespace {

bool Before(const ColliderPair& a, const ColliderPair& b) {
    return a.lowSerial != b.lowSerial ? a.lowSerial < b.lowSerial : a.highSerial < b.highSerial;
}
bool Same(const ColliderPair& a, const ColliderPair& b) {
    return a.lowSerial == b.lowSerial && a.highSerial == b.highSerial;
}

void SortUnique(std::vector<ColliderPair>& pairs) {
    std::sort(pairs.begin(), pairs.end(), Before);
    pairs.erase(std::unique(pairs.begin(), pairs.end(), Same), pairs.end());
}

void Emit(const std::vector<ColliderPair>& pairs, ContactEvent kind,
          std::vector<PendingContact>& events) {
    for (const ColliderPair& p : pairs) events.push_back({kind, p.first, p.second});
}

// a minus b, both sorted.
std::vector<ColliderPair> Missing(const std::vector<ColliderPair>& a,
                                  const std::vector<ColliderPair>& b) {
    std::vector<ColliderPair> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out), Before);
    return out;
}

bool Involves(const ColliderPair& p, const Collider& c) {
    return p.first == &c || p.second == &c;
}

}  // namespace

ColliderPair MakePair(Collider& a, Collider& b) {
    Collider* first = &a;
    Collider* second = &b;
    const bool triggerFirst = a.isTrigger != b.isTrigger;
    if (triggerFirst ? b.isTrigger : b.serial() < a.serial()) std::swap(first, second);
    return {first, second, std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial())};
}

void ContactTracker::UpdateTriggers(std::vector<ColliderPair> now,
                                    std::vector<PendingContact>& events) {
    SortUnique(now);
    Emit(Missing(triggers_, now), ContactEvent::TriggerExit, events);
    Emit(Missing(now, triggers_), ContactEvent::TriggerEnter, events);
    triggers_ = std::move(now);
}

void ContactTracker::UpdateCollisions(std::vector<ColliderPair> now,
                                      std::vector<PendingContact>& events) {
    SortUnique(now);
    Emit(Missing(now, collisions_), ContactEvent::CollisionEnter, events);
    collisions_ = std::move(now);
}

void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(triggers_, [&](const ColliderPair& p) { return Involves(p, collider); });
    std::erase_if(collisions_, [&](const ColliderPair& p) { return Involves(p, collider); });
}

std::vector<Collider*> ContactTracker::TriggerPartners(const Collider& collider) const {
    std::vector<Collider*> out;
    for (const ColliderPair& p : triggers_) {
        if (p.first == &collider) out.push_back(p.second);
        if (p.second == &collider) out.push_back(p.first);
    }
    return out;
}

}  // namespace engine
