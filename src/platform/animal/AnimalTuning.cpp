#include "platform/animal/AnimalTuning.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace engine {
namespace {

struct FloatField {
    const char* key;
    float AnimalTuning::*field;
};

constexpr FloatField kFloatFields[] = {
    {"walkSpeed", &AnimalTuning::walkSpeed},
    {"runSpeed", &AnimalTuning::runSpeed},
    {"turnSpeed", &AnimalTuning::turnSpeed},
    {"jumpSpeed", &AnimalTuning::jumpSpeed},
    {"gravity", &AnimalTuning::gravity},
    {"maxHealth", &AnimalTuning::maxHealth},
    {"staminaDrain", &AnimalTuning::staminaDrain},
    {"staminaRegen", &AnimalTuning::staminaRegen},
    {"damage", &AnimalTuning::damage},
    {"specialDamage", &AnimalTuning::specialDamage},
    {"strikeRate", &AnimalTuning::strikeRate},
    {"attackRange", &AnimalTuning::attackRange},
    {"wanderRadius", &AnimalTuning::wanderRadius},
    {"wanderPause", &AnimalTuning::wanderPause},
    {"noticeRadius", &AnimalTuning::noticeRadius},
    {"fleeDistance", &AnimalTuning::fleeDistance},
    {"tiredSpeed", &AnimalTuning::tiredSpeed},
};

}  // namespace

bool ParseAnimalTuning(const nlohmann::json& object, AnimalTuning& out, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object of tuning values";
        return false;
    }
    AnimalTuning tuning = out;
    for (const FloatField& f : kFloatFields) {
        auto it = object.find(f.key);
        if (it == object.end()) continue;
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) {
            error = fmt::format("'{}' must be a number of at least 0", f.key);
            return false;
        }
        tuning.*f.field = it->get<float>();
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
    std::ifstream in(file);
    if (!in) {
        LogError("animal tuning {}: cannot be read", file.string());
        return std::nullopt;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        LogError("animal tuning {}: not a JSON object of animal kinds", file.string());
        return std::nullopt;
    }
    std::map<std::string, AnimalTuning> kinds;
    for (const auto& [kind, values] : root.items()) {
        std::string error;
        if (!ParseAnimalTuning(values, kinds[kind], error)) {
            LogError("animal tuning {}: '{}': {}", file.string(), kind, error);
            return std::nullopt;
        }
    }
    return kinds;
}

}  // namespace engine
