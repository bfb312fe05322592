/*
 * Reads a level's changes to an animal kind and lays them over that kind's base tuning.
 * ReadKindTuning fills only the values present in the data, using one table for keys, targets and
 * bounds, and LevelTuning later applies the matching entries to a copy of the base.
 */
#include "career/LevelTuning.h"

#include "platform/data/DataFile.h"

namespace {

// Bounds of a level's tuning values (docs/career.md lists them). A prey that flees faster
// than the lion sprints is only fair on a closed ground; the level data tests check that.
struct Bound {
    const char* key;
    std::optional<float> KindTuning::*field;
    float min;
    float max;
};

// A new tuning value needs a row here, its member in KindTuning, its key in the AllowOnly list and
// a Set line in ApplyTo.
constexpr Bound kBounds[] = {
    {"walkSpeed", &KindTuning::walkSpeed, 0.1f, 10.0f},
    {"runSpeed", &KindTuning::runSpeed, 0.5f, 15.0f},
    {"noticeRadius", &KindTuning::noticeRadius, 0.0f, 40.0f},
    {"fleeDistance", &KindTuning::fleeDistance, 1.0f, 60.0f},
    {"tiredSpeed", &KindTuning::tiredSpeed, 0.3f, 1.0f},
    {"maxHealth", &KindTuning::maxHealth, 1.0f, 2000.0f},
    {"damage", &KindTuning::damage, 0.0f, 100.0f},
};

// An empty optional leaves the base value alone, which is different from a value of 0.
void Set(float& into, const std::optional<float>& value) {
    if (value) into = *value;
}

}  // namespace

void KindTuning::ApplyTo(engine::AnimalTuning& t) const {
    Set(t.walkSpeed, walkSpeed);
    Set(t.runSpeed, runSpeed);
    Set(t.noticeRadius, noticeRadius);
    Set(t.fleeDistance, fleeDistance);
    Set(t.tiredSpeed, tiredSpeed);
    Set(t.maxHealth, maxHealth);
    Set(t.damage, damage);
}

KindTuning ReadKindTuning(const engine::DataFields& f) {
    f.AllowOnly({"kind", "walkSpeed", "runSpeed", "noticeRadius", "fleeDistance", "tiredSpeed",
                 "maxHealth", "damage"});
    KindTuning t;
    t.kind = f.String("kind");
    // The test for the key keeps an absent value empty; the 0 passed as fallback would otherwise
    // override the base.
    for (const Bound& b : kBounds)
        if (f.Has(b.key)) t.*b.field = f.Float(b.key, 0.0f, b.min, b.max);
    return t;
}

engine::AnimalTuning LevelTuning(const std::vector<KindTuning>& tunings, const std::string& kind,
                                 const engine::AnimalTuning& base) {
    engine::AnimalTuning tuning = base;
    // Entries apply in list order, so a later one for the same kind wins: run speeds of 7 and then
    // 8 leave 8.
    for (const KindTuning& t : tunings)
        if (t.kind == kind) t.ApplyTo(tuning);
    return tuning;
}
