#pragma once
// A small career play for fight tests: flat ground, the real lion with its volumes and strike
// wiring, one level object with the hunters and tower of a level record, a tower slider, and
// result screens that only count their loads.
#include <string>
#include <vector>

#include "career/AI_HunterController.h"
#include "career/CareerLevelData.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/career/CareerCombatBuilder.h"
#include "scenes/career/CareerWorldBuilder.h"
#include "scenes/career/OpponentFactory.h"
#include "support/WorldHarness.h"

namespace combat_test {

// A hunter that stands where it is put and never turns on the lion by itself.
inline HunterPlacement StandingHunter(const std::string& name, glm::vec3 at, int health = 15) {
    HunterPlacement h;
    h.name = name;
    h.position = at;
    h.health = health;
    h.alertRadius = 0.0f;
    return h;
}

struct CombatWorld {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameManager* gm = nullptr;
    LevelManager_CareerMode* level = nullptr;
    engine::GameObject* lion = nullptr;
    int completeLoads = 0;
    int failLoads = 0;

    explicit CombatWorld(CareerLevelData data) {
        h.RegisterScene("LevelCompleteScene", [this](engine::World&) { ++completeLoads; });
        h.RegisterScene("LevelFailScene", [this](engine::World&) { ++failLoads; });
        RegisterOpponentTemplates(h.engine().scenes);
        h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        h.prefs().SetInt("LevelSelected", data.index);
        h.RegisterScene("Combat", [this, data](engine::World& w) { Build(w, data); });
        h.LoadScene("Combat");
        h.StepFrames(2);
    }

    engine::AnimalController& animal() { return *lion->GetComponent<engine::AnimalController>(); }
    NewPlayerController& lionRecord() { return *lion->GetComponent<NewPlayerController>(); }
    engine::GameObject* Find(const std::string& path) { return h.Find("Level/" + path); }
    AI_HunterController& Hunter(const std::string& name) {
        return *Find("Hunters/" + name)->GetComponent<AI_HunterController>();
    }
    // Puts the lion somewhere else at once, facing +Z.
    void PlaceLion(glm::vec3 at) {
        lion->transform().SetPosition(at);
        lion->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // Strikes as often as the lion can, letting the volumes catch up in between.
    void Strike(int times) {
        for (int i = 0; i < times; ++i) {
            h.StepSeconds(0.7f);
            animal().Strike();
        }
        h.StepFrames(1);
    }
    // The special volume on (as a power does), then the special strike.
    void SpecialStrike() {
        engine::GameObject* special = lionRecord().SpecialAttackTrigger.Get();
        engine::GameObject* normal = lionRecord().NormalAttackTrigger.Get();
        special->SetActive(true);
        normal->SetActive(false);
        h.StepFrames(2);
        animal().SpecialStrike();
        special->SetActive(false);
        normal->SetActive(true);
        h.StepFrames(1);
    }

  private:
    void Build(engine::World& w, const CareerLevelData& data) {
        gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
        LionParts parts = BuildLion(w, *gm);
        lion = parts.lion;
        engine::GameObject* levelObject = w.CreateObject("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<LevelManager_CareerMode>();
        for (const TaskData& t : data.tasks)
            level->taskdetail.push_back(
                TaskDetail{t.number, false, t.enemyName, t.required, 0, ""});
        level->PlayerSpawnPos = w.CreateObject("PlayerSpawnPos", levelObject);
        SceneryData flat;
        flat.groundSize = 80.0f;
        flat.rocks = data.scenery.rocks;
        BuildGround(w, levelObject, flat, "combat test " + std::to_string(data.index));
        BuildLevelOpponents(w, levelObject, *level, data);
        gm->Levels.assign(kCareerLevelCount, nullptr);
        gm->Levels[static_cast<size_t>(data.index)] = levelObject;
        engine::GameObject* canvas = engine::ui::CreateCanvas(w, "Canvas");
        gm->TowerHealthSlider = engine::ui::CreateSlider(canvas, "TowerHealth", {0, 0}, {300, 30});
        gm->TowerHealthSlider->gameObject().SetActive(false);
        gm->TaskPanel = engine::ui::CreatePanel(canvas, "TaskPanel", {0, 0}, {100, 100});
        gm->TaskButton =
            &engine::ui::CreateButton(canvas, "TaskButton", "", {0, 0}, {50, 50})->gameObject();
        WireLionToHud(*gm, parts);
        WireCombat(w, *gm, parts);
    }
};

}  // namespace combat_test
