#pragma once
// What the play reports to the info box and takes from it: every prey's death counts one
// hunt of its animal, and the strength bought there scales the lion's strikes on prey.
#include <array>
#include <string>

namespace services::hunt_record {

inline constexpr int kHuntedAnimalCount = 8;

// The animals whose hunts are counted; each name is also its saved count key.
const std::array<const char*, kHuntedAnimalCount>& HuntedAnimals();
bool IsHuntedAnimal(const std::string& name);

// A prey's death in career or free roam: its animal's count goes up by one and is saved at
// once. Other names (hunters, checkpoints, the tower) count nothing.
void CountHunt(const std::string& enemyName);

// "PlayerPower" runs from 2.0 (a fresh lion) to 10.0; the lion's damage on prey is ×1 at 2.0
// and ×2 at 10.0, in a straight line between. A damaged value is held to that range.
inline constexpr float kBasePower = 2.0f;
inline constexpr float kMaxPower = 10.0f;
float StrikeDamageFactor();

}  // namespace services::hunt_record
