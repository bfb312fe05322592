// Free roam's own savanna inside "MainGameCareer": 300 m across, closed by hills, with a
// waterhole, trees, rocks and bushes, a day that passes from dawn, the herd that refills after
// every kill, and the spawner of rival fighters.
#include "scenes/career/FreeRoamBuilder.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "career/FreeModeManager.h"
#include "career/GameManager.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AnimalState.h"
#include "platform/nav/NavSurface.h"
#include "platform/object/GameObject.h"
#include "platform/render/DayCycle.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/AnimalFactory.h"
#include "scenes/career/CareerWorldBuilder.h"
#include "scenes/career/GroundProps.h"

namespace {

constexpr float kGroundSize = 300.0f;
constexpr float kHillRing = 138.0f;  // the hills close the ground just inside its edge
constexpr int kHills = 28;
constexpr int kHerdAtStart = 16;
constexpr int kTotalRivals = 12;
constexpr float kDayMinutes = 24.0f;  // one game minute an hour
// Animals far from the lion walk their paths without the crowd, a step in this many each.
constexpr int kFarWalkStride = 8;
constexpr const char* kHerdKinds[] = {"Deer", "Zebra", "Ibex", "Rabbit"};
constexpr const char* kRivalKinds[] = {"Lioness", "Crocodile", "Rhino", "Elephant"};

// Deterministic scatter: the same savanna every time, spread without a grid's look.
glm::vec3 Scatter(int i, float inner, float outer, float height = 0.0f) {
    const float golden = glm::pi<float>() * (3.0f - std::sqrt(5.0f));
    const float share = (static_cast<float>(i) + 0.5f) / 64.0f;
    const float radius = inner + (outer - inner) * std::sqrt(std::fmod(share * 7.0f, 1.0f));
    const float angle = golden * static_cast<float>(i);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

SceneryData FreeRoamScenery() {
    SceneryData s;
    s.groundSize = kGroundSize;
    for (int i = 0; i < kHills; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kHills;
        const float size = 14.0f + 6.0f * static_cast<float>(i % 3);
        s.hills.push_back({kHillRing * std::cos(a), size, kHillRing * std::sin(a)});
    }
    s.water = {{38.0f, 13.0f, -34.0f}};
    for (int i = 0; i < 34; ++i) s.trees.push_back(Scatter(i, 22.0f, 118.0f));
    for (int i = 0; i < 20; ++i) {
        glm::vec3 rock = Scatter(i + 40, 18.0f, 120.0f);
        rock.y = 1.0f + static_cast<float>(i % 4) * 0.6f;
        s.rocks.push_back(rock);
    }
    for (int i = 0; i < 30; ++i) s.bushes.push_back(Scatter(i + 70, 10.0f, 120.0f));
    return s;
}

// Dawn, noon, dusk and a moonlit night, in the order a day passes them.
std::vector<engine::render::Environment> TimesOfDay() {
    return {TimeOfDay("dawn"), TimeOfDay("noon"), TimeOfDay("dusk"), TimeOfDay("night")};
}

void AddDaylight(engine::World& world, engine::GameObject* area) {
    engine::GameObject* sky = world.CreateObject("Daylight", area);
    sky->AddComponent<engine::render::SceneLight>();
    auto* day = sky->AddComponent<engine::render::DayCycle>();
    day->times = TimesOfDay();
    day->dayLength = kDayMinutes * 60.0f;
}

// Whether a spot stands clear of the scenery, so an animal put there is on the navmesh.
bool Clear(const SceneryData& scenery, const glm::vec3& at) {
    const auto near = [&](const std::vector<glm::vec3>& pieces, float reach, bool sized) {
        for (const glm::vec3& p : pieces) {
            const float r = reach + (sized ? p.y : 0.0f);
            if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z)) < r) return true;
        }
        return false;
    };
    return !near(scenery.trees, 3.0f, false) && !near(scenery.rocks, 3.0f, true) &&
           !near(scenery.water, 3.0f, true) && !near(scenery.hills, 3.0f, true);
}

void AddInstantiatePoints(engine::World& world, engine::GameObject* area,
                          const SceneryData& scenery, GameManager& gm) {
    for (int candidate = 0, made = 0; made < 24 && candidate < 200; ++candidate) {
        const glm::vec3 at = Scatter(candidate + 100, 20.0f, 100.0f);
        if (!Clear(scenery, at)) continue;
        engine::GameObject* point =
            world.CreateObject("InstantiatePoint" + std::to_string(made), area);
        point->transform().SetPosition(at);
        point->transform().SetEulerAngles({0.0f, static_cast<float>(made * 47 % 360), 0.0f});
        gm.InstantiatePoints.emplace_back(point);
        ++made;
    }
}

void AddHerd(engine::World& world, engine::GameObject* area, GameManager& gm) {
    for (int i = 0; i < kHerdAtStart; ++i) {
        const char* kind = kHerdKinds[i % std::size(kHerdKinds)];
        const auto* spot = gm.InstantiatePoints[static_cast<size_t>(i)].Get();
        engine::GameObject* animal =
            CreateAnimal(world, kind, kind, kind, spot->transform().position(),
                         static_cast<float>(i * 53 % 360), area, engine::AnimalState::Death);
        gm.AutoAttackAnimals.emplace_back(animal);
    }
    for (const char* kind : kHerdKinds) gm.AI_Animals.push_back(std::string("FreeRoam.") + kind);
}

void AddRivalSpawner(engine::World& world, engine::GameObject* area) {
    engine::GameObject* holder = world.CreateObject("FreeModeManager", area);
    auto* spawner = holder->AddComponent<FreeModeManager>();
    for (const char* kind : kRivalKinds)
        spawner->Enemy.push_back(std::string("FreeRoam.Rival.") + kind);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* point =
            world.CreateObject("EnemySpawnPosition" + std::to_string(i), holder);
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f + 0.3f;
        point->transform().SetPosition({95.0f * std::cos(a), 0.0f, 95.0f * std::sin(a)});
        point->transform().SetEulerAngles({0.0f, static_cast<float>(i * 45 + 180), 0.0f});
        spawner->EnemySpawnPosition.emplace_back(point);
    }
    spawner->TotalEnemies = kTotalRivals;
}

// A rival of free roam fights for its ground: it notices the lion from farther away and turns
// on it instead of fleeing.
engine::GameObject* CreateRival(engine::World& world, const std::string& kind,
                                engine::GameObject* parent) {
    engine::GameObject* rival =
        CreateAnimal(world, kind, kind, kind, {}, 0.0f, parent, engine::AnimalState::Death);
    if (auto* animal = rival->GetComponent<engine::AnimalController>()) {
        animal->tuning.fightsBack = true;
        animal->tuning.noticeRadius = std::max(animal->tuning.noticeRadius, 12.0f);
        animal->tuning.damage = std::max(animal->tuning.damage, 8.0f);
    }
    return rival;
}

}  // namespace

void BuildFreeRoamArea(engine::World& world, GameManager& gm) {
    engine::GameObject* area = world.CreateObject("AI_AnimalsParent");
    const SceneryData scenery = FreeRoamScenery();
    BuildGround(world, area, scenery, "free roam")->farStride = kFarWalkStride;
    AddDaylight(world, area);
    AddInstantiatePoints(world, area, scenery, gm);
    AddHerd(world, area, gm);
    AddRivalSpawner(world, area);
    gm.AI_AnimalsParent = area;
    area->SetActive(false);  // free roam switches it on; its navmesh is not built for career
}

void RegisterFreeRoamTemplates(engine::SceneManager& scenes) {
    for (const char* kind : kHerdKinds) {
        const std::string name = kind;
        scenes.RegisterTemplate("FreeRoam." + name,
                                [name](engine::World& world, engine::GameObject* parent) {
                                    return CreateAnimal(world, name, name, name, {}, 0.0f, parent,
                                                        engine::AnimalState::Death);
                                });
    }
    for (const char* kind : kRivalKinds) {
        const std::string name = kind;
        scenes.RegisterTemplate("FreeRoam.Rival." + name,
                                [name](engine::World& world, engine::GameObject* parent) {
                                    return CreateRival(world, name, parent);
                                });
    }
}
