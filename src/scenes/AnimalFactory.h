#pragma once
// Builds the animals of the play scenes: their looks, body, tuning, navigation and AI.
#include <string>

#include <glm/glm.hpp>

#include "platform/animal/AnimalTuning.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The tuning of an animal kind from data/animals.json (defaults, with one log line, for a kind
// the file does not have or when the file is broken).
const engine::AnimalTuning& TuningFor(const std::string& kind);

// A prey (or partner) animal of a kind, standing at position and facing heading (degrees,
// clockwise from +Z seen from above). With enemyName it carries an enemy record whose death
// is reported to the play controller.
engine::GameObject* CreateAnimal(engine::World& world, const std::string& kind,
                                 const std::string& name, const std::string& enemyName,
                                 const glm::vec3& position, float heading,
                                 engine::GameObject* parent, int deathStateId);

// Radius and height of the body of a kind.
glm::vec2 BodySize(const std::string& kind);
