/*
 * Keeps the number of living animals in free roam within a saved limit. HerdCap reads the limit,
 * LivingHerd counts against it, and MakeRoomInHerd gives up one animal when the count has reached
 * it. The herd list belongs to the caller and is edited in place, and its order decides which
 * animal is considered first.
 */
#include "career/HerdCap.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/animal/AnimalController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/store/SavedState.h"

namespace {

// An animal without a controller counts as living, since nothing can report it dead.
bool Living(const engine::Ref<engine::GameObject>& member) {
    const engine::GameObject* animal = member.Get();
    if (!animal) return false;
    const auto* controller = animal->GetComponent<engine::AnimalController>();
    return !controller || !controller->isDead();
}

}  // namespace

int HerdCap() {
    const float saved = engine::prefs().GetFloat("free_roam_max_animals", kDefaultHerdCap);
    // Out-of-range values are replaced, not clamped: 600 gives 48, not 500. NaN needs the finite
    // test because it would slip through both comparisons.
    if (!std::isfinite(saved) || saved < kMinHerdCap || saved > kMaxHerdCap) return kDefaultHerdCap;
    return static_cast<int>(saved);
}

int LivingHerd(const std::vector<engine::Ref<engine::GameObject>>& herd) {
    int living = 0;
    for (const auto& member : herd) living += Living(member) ? 1 : 0;
    return living;
}

bool MakeRoomInHerd(std::vector<engine::Ref<engine::GameObject>>& herd,
                    const engine::GameObject* lion, int cap) {
    if (LivingHerd(herd) < cap) return true;
    const glm::vec3 from = lion ? lion->transform().position() : glm::vec3(0.0f);
    for (auto it = herd.begin(); it != herd.end(); ++it) {
        engine::GameObject* animal = it->Get();
        if (!Living(*it) || !animal) continue;
        // Without a lion there is no distance to respect, so the first living animal goes.
        if (lion && glm::distance(animal->transform().position(), from) < kOutOfSight) continue;
        // Erasing invalidates the iterator, so the animal's pointer was taken beforehand and the
        // loop is left right after.
        herd.erase(it);
        engine::world().Destroy(animal);
        return true;
    }
    engine::LogDebug("free roam: the herd is at its cap of {} and all of it is near", cap);
    return false;
}
