/*
 * Assembles an animal from its kind, a string that serves as model name and icon and as the key
 * for tuning, body size, marker colour and shape. CreateAnimal adds the components in one pass,
 * with BodySize and TuningFor supplying the numbers; a kind unknown to either gets defaults. A new
 * kind therefore needs its entries here and in animals.json under the same spelling.
 */
#include "scenes/AnimalFactory.h"
#include "core/MarkerShapes.h"

#include <map>

#include "career/EnemyDetails.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/animal/AnimalAI.h"
#include "platform/animal/AnimalController.h"
#include "platform/data/Assets.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"

namespace {

const std::map<std::string, engine::AnimalTuning>& Tunings() {
    // Loaded once, at first use. If that fails the map stays empty for the rest of the run and
    // every kind gets the defaults.
    static const auto tunings = [] {
        auto loaded = engine::LoadAnimalTunings(engine::AssetPath("animals.json"));
        return loaded ? *loaded : std::map<std::string, engine::AnimalTuning>{};
    }();
    return tunings;
}

glm::vec4 MarkerColor(const std::string& kind) {
    if (kind == "Lioness" || kind == "Cub") return {0.3f, 0.8f, 1.0f, 1.0f};  // family
    return {1.0f, 0.3f, 0.2f, 1.0f};
}

}  // namespace

// The result refers to static data, so it stays valid after the call.
const engine::AnimalTuning& TuningFor(const std::string& kind) {
    static const engine::AnimalTuning defaults;
    auto it = Tunings().find(kind);
    if (it != Tunings().end()) return it->second;
    engine::LogWarn("animals.json has no tuning for \"{}\"; using defaults", kind);
    return defaults;
}

glm::vec2 BodySize(const std::string& kind) {
    static const std::map<std::string, glm::vec2> sizes = {
        {"Lion", {0.6f, 1.4f}},      {"Lioness", {0.55f, 1.3f}}, {"Cub", {0.35f, 0.7f}},
        {"Deer", {0.5f, 1.6f}},      {"Ibex", {0.5f, 1.4f}},     {"Rabbit", {0.3f, 0.5f}},
        {"Zebra", {0.6f, 1.7f}},     {"Elephant", {1.5f, 3.4f}}, {"Rhino", {1.0f, 2.0f}},
        {"Crocodile", {0.6f, 0.6f}},
    };
    auto it = sizes.find(kind);
    // An unlisted kind gets radius 0.5 and height 1.5, without a log line.
    return it == sizes.end() ? glm::vec2(0.5f, 1.5f) : it->second;
}

engine::GameObject* CreateAnimal(engine::World& world, const std::string& kind,
                                 const std::string& name, const std::string& enemyName,
                                 const glm::vec3& position, float heading,
                                 engine::GameObject* parent, int deathStateId) {
    engine::GameObject* animal = world.CreateObject(name, parent);
    animal->tag = "Enemy";
    animal->transform().SetPosition(position);
    animal->transform().SetEulerAngles({0.0f, heading, 0.0f});
    auto* looks = animal->AddComponent<engine::MeshRenderer>();
    looks->model = kind;
    animal->AddComponent<engine::Animator>();
    const glm::vec2 body = BodySize(kind);
    auto* collider = animal->AddComponent<engine::CapsuleCollider>();
    collider->radius = body.x;
    collider->height = body.y;
    // Half the height up, so the body stands on its position instead of sinking halfway into the
    // ground: a Deer 1.6 high has its centre at 0.8.
    collider->center = {0.0f, body.y * 0.5f, 0.0f};
    auto* controller = animal->AddComponent<engine::AnimalController>();
    controller->tuning = TuningFor(kind);
    auto* agent = animal->AddComponent<engine::NavAgent>();
    // Taken from the controller, so its tuning must be set first. Radius and height repeat the
    // collider's, which keeps navigation and physics agreed on the size.
    agent->speed = controller->tuning.walkSpeed;
    agent->radius = body.x;
    agent->height = body.y;
    animal->AddComponent<engine::AnimalAI>();
    auto* marker = animal->AddComponent<engine::ui::MinimapMarker>();
    marker->icon = kind;
    marker->color = MarkerColor(kind);
    marker->shape = MarkerShapeFor(kind);
    // Without an enemy name there is no record, and this function binds nothing to the animal's
    // death.
    if (!enemyName.empty()) {
        auto* record = animal->AddComponent<EnemyDetails>();
        record->EnemyName = enemyName;
        record->DeathStateID = deathStateId;
        // The operation is bound by its text name, so renaming it means changing this string too.
        engine::BindOperation(controller->died, record, "EnemyDetails.Ai_AnimalDeath");
    }
    return animal;
}
