#pragma once
// Everything that makes one kind of animal play differently from another: speeds, health,
// damage, strike rate and the prey's temper. Scene builders load it from JSON, one object per
// kind with these field names as keys; missing keys keep their defaults.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AnimalTuning {
    float walkSpeed = 2.0f;    // metres per second
    float runSpeed = 6.0f;     // sprinting, fleeing, chasing
    float turnSpeed = 540.0f;  // degrees per second
    float jumpSpeed = 6.0f;    // upward speed at take-off
    float gravity = 20.0f;

    float maxHealth = 100.0f;   // damage is counted in these points; health shows 0..1
    float staminaDrain = 0.2f;  // stamina (0..1) spent per second of sprinting
    float staminaRegen = 0.1f;  // stamina regained per second otherwise

    float damage = 25.0f;           // points per strike
    float specialDamage = 1000.0f;  // points per special strike
    float strikeRate = 1.5f;        // strikes per second at most
    float attackRange = 2.0f;       // an AI strikes from this close

    float wanderRadius = 12.0f;  // around where the animal started
    float wanderPause = 3.0f;    // seconds of grazing between walks
    float noticeRadius = 12.0f;  // a predator this close is noticed
    float fleeDistance = 15.0f;  // how far a fleeing animal runs before it looks again
    // Prey tire: fleeing spends stamina at staminaDrain, and below a third of it the flight
    // slows toward runSpeed x tiredSpeed; calm prey get it back at staminaRegen.
    float tiredSpeed = 0.7f;
    bool fightsBack = false;  // the big kinds turn on the predator instead of fleeing
};

// Reads one kind from a JSON object. False with the reason in error (nothing changed) when a
// key is unknown or a value has the wrong type or lies outside its range.
bool ParseAnimalTuning(const nlohmann::json& object, AnimalTuning& out, std::string& error);

// A file holding {"Kind": {...}, ...}. nullopt with one error line naming the file and the
// problem when it cannot be read or a kind is malformed.
std::optional<std::map<std::string, AnimalTuning>> LoadAnimalTunings(
    const std::filesystem::path& file);

}  // namespace engine
