/*
 * Builds a playable career level from one CareerLevelData record inside a test harness. The
 * constructor registers the result scenes and the opponent templates, writes the mode and level
 * preferences, then loads a scene whose builder is Build and steps two frames. Build creates the
 * manager and lion first, fills an inactive level object from the record, hands it to the
 * manager's level list and wires the lion to the HUD and combat last. Tests then act through the
 * public pointers and read the two load counters.
 */
#pragma once
// A small career play: flat ground with the level record's rocks, the real lion with its
// volumes and strike wiring, one level object with the record's animals, hunters and tower
// (and, when asked, its level script: checkpoints, partners, the rival, cutscenes), a tower
// slider, and result screens that only count their loads.
#include <string>

#include "career/CareerLevelData.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "core/GameMode.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/AnimalFactory.h"
#include "scenes/career/CareerCombatBuilder.h"
#include "scenes/career/CareerWorldBuilder.h"
#include "scenes/career/LevelScriptBuilder.h"
#include "scenes/career/OpponentFactory.h"
#include "support/WorldHarness.h"

namespace career_test {

struct SmallPlay {
    enum class Script { Without, With };

    testing_support::WorldHarness h{testing_support::EngineOnly()};
    // Set by Build during the constructor's LoadScene. They are plain pointers, so they do not
    // turn null when their object is destroyed.
    GameManager* gm = nullptr;
    LevelManager_CareerMode* level = nullptr;
    engine::GameObject* lion = nullptr;
    int completeLoads = 0;
    int failLoads = 0;

    // Preferences and scenes must be in place before LoadScene, since the load runs Build at once.
    // The scene callbacks capture this, so a SmallPlay must stay where it was constructed; data
    // and script are captured by value because the parameters end with the constructor.
    SmallPlay(CareerLevelData data, Script script) {
        h.RegisterScene("LevelCompleteScene", [this](engine::World&) { ++completeLoads; });
        h.RegisterScene("LevelFailScene", [this](engine::World&) { ++failLoads; });
        RegisterOpponentTemplates(h.engine().scenes);
        h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        h.prefs().SetInt("LevelSelected", data.index);
        h.RegisterScene("SmallPlay",
                        [this, data, script](engine::World& w) { Build(w, data, script); });
        h.LoadScene("SmallPlay");
        h.StepFrames(2);
    }

    engine::GameObject* Find(const std::string& path) { return h.Find("Level/" + path); }

  private:
    void Build(engine::World& w, const CareerLevelData& data, Script script) {
        gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
        LionParts parts = BuildLion(w, *gm);
        lion = parts.lion;
        engine::GameObject* levelObject = w.CreateObject("Level");
        // Inactive while it is being filled, so that its components do not run on a half-built
        // level.
        levelObject->SetActive(false);
        level = levelObject->AddComponent<LevelManager_CareerMode>();
        for (const TaskData& t : data.tasks)
            level->taskdetail.push_back(
                TaskDetail{t.number, false, t.enemyName, t.required, 0, ""});
        level->PlayerSpawnPos = w.CreateObject("PlayerSpawnPos", levelObject);
        // Only the rocks come from the record's scenery; the other fields keep their defaults
        // apart from the fixed ground size.
        SceneryData flat;
        flat.groundSize = 80.0f;
        flat.rocks = data.scenery.rocks;
        BuildGround(w, levelObject, flat, "small play " + std::to_string(data.index));
        BuildAnimals(w, levelObject, data);
        BuildLevelOpponents(w, levelObject, *level, data);
        if (script == Script::With) BuildLevelScript(w, levelObject, *level, data, *gm);
        // One slot for each career level, null except the one played. data.index must lie from 0
        // to kCareerLevelCount - 1, as the indexing is unchecked.
        gm->Levels.assign(kCareerLevelCount, nullptr);
        gm->Levels[static_cast<size_t>(data.index)] = levelObject;
        engine::GameObject* canvas = engine::ui::CreateCanvas(w, "Canvas");
        gm->TowerHealthSlider = engine::ui::CreateSlider(canvas, "TowerHealth", {0, 0}, {300, 30});
        gm->TowerHealthSlider->gameObject().SetActive(false);
        gm->TaskPanel = engine::ui::CreatePanel(canvas, "TaskPanel", {0, 0}, {100, 100});
        gm->TaskButton =
            &engine::ui::CreateButton(canvas, "TaskButton", "", {0, 0}, {50, 50})->gameObject();
        // Comes after the slider, panel and button exist, because the wiring receives the manager
        // that holds them.
        WireLionToHud(*gm, parts);
        WireCombat(w, *gm, parts);
    }

    // The record's animals, each a task object and a required animal, as the level has them.
    void BuildAnimals(engine::World& w, engine::GameObject* levelObject,
                      const CareerLevelData& data) {
        engine::GameObject* animals = w.CreateObject("Animals", levelObject);
        for (const EnemyPlacement& e : data.enemies) {
            engine::GameObject* animal = CreateAnimal(w, e.kind, e.name, e.enemyName, e.position,
                                                      e.heading, animals, e.deathStateId);
            level->TaskObjects.emplace_back(animal);
            level->RequiredAnimals.emplace_back(animal);
        }
    }
};

}  // namespace career_test
