/*
 * Reads animal tunings from JSON and checks every value before it is used. LoadAnimalTunings opens
 * the file and hands each kind to ParseAnimalTuning, which refuses unknown keys first, then checks
 * the numbers against one table of fields and ranges. Both are all or nothing: an error in one
 * value leaves that kind's output unchanged and makes the whole load return nullopt.
 */
#include "platform/animal/AnimalTuning.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

// The member pointer lets one loop check and store all the float fields. Both bounds are
// inclusive, so a strikeRate of 20 is accepted and 20.5 refused.
struct FloatField {
    const char* key;
    float AnimalTuning::*field;
    double min;
    double max;
};

// Each value's sane range (docs/world.md lists them).
constexpr FloatField kFloatFields[] = {
    {"walkSpeed", &AnimalTuning::walkSpeed, 0.0, 50.0},
    {"runSpeed", &AnimalTuning::runSpeed, 0.0, 50.0},
    {"turnSpeed", &AnimalTuning::turnSpeed, 0.0, 3600.0},
    {"jumpSpeed", &AnimalTuning::jumpSpeed, 0.0, 50.0},
    {"gravity", &AnimalTuning::gravity, 0.0, 100.0},
    {"maxHealth", &AnimalTuning::maxHealth, 1.0, 100000.0},
    {"staminaDrain", &AnimalTuning::staminaDrain, 0.0, 10.0},
    {"staminaRegen", &AnimalTuning::staminaRegen, 0.0, 10.0},
    {"damage", &AnimalTuning::damage, 0.0, 100000.0},
    {"specialDamage", &AnimalTuning::specialDamage, 0.0, 100000.0},
    {"strikeRate", &AnimalTuning::strikeRate, 0.0, 20.0},
    {"attackRange", &AnimalTuning::attackRange, 0.0, 100.0},
    {"wanderRadius", &AnimalTuning::wanderRadius, 0.0, 1000.0},
    {"wanderPause", &AnimalTuning::wanderPause, 0.0, 600.0},
    {"noticeRadius", &AnimalTuning::noticeRadius, 0.0, 1000.0},
    {"fleeDistance", &AnimalTuning::fleeDistance, 0.0, 1000.0},
    {"tiredSpeed", &AnimalTuning::tiredSpeed, 0.0, 1.0},
};

// A new float field needs only a row in the table; fightsBack is named here because it is a
// boolean and has none.
bool KnownKey(const std::string& key) {
    if (key == "fightsBack") return true;
    for (const FloatField& f : kFloatFields)
        if (key == f.key) return true;
    return false;
}

}  // namespace

bool ParseAnimalTuning(const nlohmann::json& object, AnimalTuning& out, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object of tuning values";
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        if (!KnownKey(key)) {
            error = fmt::format("'{}' is not a known field (misspelt?)", QuotedValue(key));
            return false;
        }
    }
    // Work on a copy: if walkSpeed is fine but gravity is 200, the caller's tuning keeps its old
    // walkSpeed too.
    AnimalTuning tuning = out;
    for (const FloatField& f : kFloatFields) {
        auto it = object.find(f.key);
        if (it == object.end()) continue;
        // A value of the wrong type becomes NAN, which fails both comparisons, so the negated test
        // below reports it with the same message as a number out of range.
        const double value = it->is_number() ? it->get<double>() : NAN;
        if (!(value >= f.min && value <= f.max)) {
            error = fmt::format("'{}' must be a number from {} to {}", f.key, f.min, f.max);
            return false;
        }
        tuning.*f.field = static_cast<float>(value);
    }
    if (auto it = object.find("fightsBack"); it != object.end()) {
        if (!it->is_boolean()) {
            error = "'fightsBack' must be true or false";
            return false;
        }
        tuning.fightsBack = it->get<bool>();
    }
    out = tuning;
    return true;
}

std::optional<std::map<std::string, AnimalTuning>> LoadAnimalTunings(
    const std::filesystem::path& file) {
    nlohmann::json root;
    try {
        root = LoadJsonFile(file);
    } catch (const DataError& e) {
        LogError("animal tuning {}", e.what());
        return std::nullopt;
    }
    if (!root.is_object()) {
        LogError("animal tuning {}: not a JSON object of animal kinds", file.string());
        return std::nullopt;
    }
    std::map<std::string, AnimalTuning> kinds;
    for (const auto& [kind, values] : root.items()) {
        std::string error;
        // kinds[kind] creates an entry with the default values, which is what missing keys then
        // keep.
        if (!ParseAnimalTuning(values, kinds[kind], error)) {
            LogError("animal tuning {}: '{}': {}", file.string(), QuotedValue(kind), error);
            return std::nullopt;
        }
    }
    return kinds;
}

}  // namespace engine
