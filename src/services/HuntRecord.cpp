/*
 * Keeps one saved count per hunted animal and turns the saved strength into a damage multiplier.
 * Both work straight on the engine's saved state and cache nothing here. CountHunt passes names
 * through IsHuntedAnimal first, so an unlisted name never becomes a saved key.
 */
#include "services/HuntRecord.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace services::hunt_record {

const std::array<const char*, kHuntedAnimalCount>& HuntedAnimals() {
    static const std::array<const char*, kHuntedAnimalCount> animals{
        "Crocodile", "Deer", "Elephant", "Ibex", "Lioness", "Rabbit", "Rhino", "Zebra"};
    return animals;
}

bool IsHuntedAnimal(const std::string& name) {
    return std::any_of(HuntedAnimals().begin(), HuntedAnimals().end(),
                       [&](const char* animal) { return name == animal; });
}

void CountHunt(const std::string& enemyName) {
    if (!IsHuntedAnimal(enemyName)) return;
    engine::SavedState& prefs = engine::prefs();
    // A negative saved count is lifted to 0 before the addition, so -3 becomes 1.
    prefs.SetInt(enemyName, engine::AddSaturating(std::max(prefs.GetInt(enemyName), 0), 1));
    // Saved at once: a hunt counted toward a milestone must survive a crash right after it.
    prefs.Save();
}

float StrikeDamageFactor() {
    float power = engine::prefs().GetFloat("PlayerPower", kBasePower);
    // std::clamp would let a NaN through, so it has to be replaced beforehand.
    if (!std::isfinite(power)) power = kBasePower;
    power = std::clamp(power, kBasePower, kMaxPower);
    // A power of 6 gives 1 + 4 / 8 = 1.5.
    return 1.0f + (power - kBasePower) / (kMaxPower - kBasePower);
}

}  // namespace services::hunt_record
