/*
 * Turns each step's touching pairs into events by comparing them with the pairs kept from the step
 * before. Both lists are sorted by serial and hold no duplicates, so a single forward pass finds
 * what one has and the other lacks. Trigger pairs raise enter and exit, collision pairs only
 * enter.
 */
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
    // std::unique drops only equal neighbours, so the sort has to come first.
    std::sort(pairs.begin(), pairs.end(), Before);
    pairs.erase(std::unique(pairs.begin(), pairs.end(), Same), pairs.end());
}

// Appends an event of this kind for each pair of a that b lacks (both sorted), in a's order.
void EmitMissing(const std::vector<ColliderPair>& a, const std::vector<ColliderPair>& b,
                 ContactEvent kind, std::vector<PendingContact>& events) {
    // j never steps back. With a = (1,2), (1,5) and b = (1,2), (3,4), the first pair matches, then
    // j moves on to (3,4), which lies past (1,5), so only (1,5) raises an event.
    auto j = b.begin();
    for (const ColliderPair& p : a) {
        while (j != b.end() && Before(*j, p)) ++j;
        if (j == b.end() || Before(p, *j)) events.push_back({kind, p.first, p.second});
    }
}

bool Involves(const ColliderPair& p, const Collider& c) {
    return p.first == &c || p.second == &c;
}

}  // namespace

ColliderPair MakePair(Collider& a, Collider& b) {
    Collider* first = &a;
    Collider* second = &b;
    const bool triggerFirst = a.isTrigger != b.isTrigger;
    // With exactly one trigger, swap when it is b; otherwise swap when b registered earlier, so
    // two solid colliders with serials 7 and 3 come out as 3, 7.
    if (triggerFirst ? b.isTrigger : b.serial() < a.serial()) std::swap(first, second);
    return {first, second, std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial())};
}

void ContactTracker::UpdateTriggers(std::vector<ColliderPair>& now,
                                    std::vector<PendingContact>& events) {
    SortUnique(now);
    // Exits are queued before enters, and both passes need the old triggers_, so the swap comes
    // last.
    EmitMissing(triggers_, now, ContactEvent::TriggerExit, events);
    EmitMissing(now, triggers_, ContactEvent::TriggerEnter, events);
    triggers_.swap(now);
}

void ContactTracker::UpdateCollisions(std::vector<ColliderPair>& now,
                                      std::vector<PendingContact>& events) {
    SortUnique(now);
    EmitMissing(now, collisions_, ContactEvent::CollisionEnter, events);
    collisions_.swap(now);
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
