#pragma once
// How one career level changes an animal kind from data/animals.json: warier, faster or
// tougher prey and fighters as the career goes on, each value within its bounds.
#include <optional>
#include <string>
#include <vector>

#include "platform/animal/AnimalTuning.h"

namespace engine {
class DataFields;
}

struct KindTuning {
    std::string kind;
    std::optional<float> walkSpeed;
    std::optional<float> runSpeed;      // how fast it flees (or charges)
    std::optional<float> noticeRadius;  // how near the lion comes before it is seen
    std::optional<float> fleeDistance;
    std::optional<float> tiredSpeed;
    std::optional<float> maxHealth;
    std::optional<float> damage;

    void ApplyTo(engine::AnimalTuning& tuning) const;
};

// One entry of a level's "tuning" list; a value outside its bounds is a load error naming it.
KindTuning ReadKindTuning(const engine::DataFields& f);

// The kind's tuning as this level plays it: base with the level's entry for the kind applied.
engine::AnimalTuning LevelTuning(const std::vector<KindTuning>& tunings, const std::string& kind,
                                 const engine::AnimalTuning& base);
