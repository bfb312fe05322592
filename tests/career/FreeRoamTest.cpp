// Free roam: the rival spawner's counts, the herd that refills after every kill and its cap,
// and rivals that keep coming until the spawner's total.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "career/EnemyDetails.h"
#include "career/FreeModeManager.h"
#include "career/GameManager.h"
#include "career/HerdCap.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "services/AdsInappManager.h"
#include "support/LogCapture.h"
#include "support/WorldHarness.h"

using testing_support::WorldHarness;

namespace {

// Counts objects with an animal controller by exact name. Dead ones count too for as long as their
// object exists.
int Count(engine::World& world, const std::string& name) {
    int n = 0;
    for (auto* object : world.FindObjectsOfType<engine::AnimalController>())
        n += object->gameObject().name == name ? 1 : 0;
    return n;
}

struct SpawnerWorld {
    WorldHarness h{testing_support::EngineOnly()};
    FreeModeManager* spawner = nullptr;

    // Builds a small scene with only a spawner, its points and a bare rival template. The template
    // is registered before the scene loads, so the name in Enemy can be found when the spawner
    // uses it.
    explicit SpawnerWorld(int total, int points = 3) {
        h.engine().scenes.RegisterTemplate("Rival", [](engine::World& world, engine::GameObject*) {
            engine::GameObject* rival = world.CreateObject("Rival");
            rival->AddComponent<engine::AnimalController>();
            return rival;
        });
        h.RegisterScene("Roam", [this, total, points](engine::World& world) {
            spawner = world.CreateObject("Spawner")->AddComponent<FreeModeManager>();
            spawner->Enemy = {"Rival"};
            for (int i = 0; i < points; ++i) {
                engine::GameObject* point = world.CreateObject("Point" + std::to_string(i));
                // Puts the points at x = 10, 20, 30 and so on, all turned by 90 degrees, so a
                // rival's place and facing can be told from the defaults of a new object.
                point->transform().SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 5.0f});
                point->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
                spawner->EnemySpawnPosition.emplace_back(point);
            }
            // The total is set after the component is added, so the spawner must not read it
            // before the scene is built.
            spawner->TotalEnemies = total;
        });
        EXPECT_TRUE(h.LoadScene("Roam"));
        h.StepFrames(2);
    }
    int rivals() { return Count(h.world(), "Rival"); }
};

}  // namespace

TEST(FreeModeManager, CreatesAtMostThreeAtItsStartAndOneMoreAtATimeUpToTheTotal) {
    struct Case {
        int total;
        int atStart;
        std::vector<int> afterEachCall;
    };
    // With total 5, three rivals come at the start, two calls bring 4 and 5, and the third call
    // adds nothing. With total 2, the start itself stops at 2.
    for (const Case& c : {Case{2, 2, {2, 2}}, Case{5, 3, {4, 5, 5}}, Case{12, 3, {4, 5}}}) {
        SCOPED_TRACE("total " + std::to_string(c.total));
        SpawnerWorld w(c.total);
        EXPECT_EQ(w.rivals(), c.atStart);
        for (int expected : c.afterEachCall) {
            w.spawner->SpawnAnotherEnemy();
            EXPECT_EQ(w.rivals(), expected);
            EXPECT_EQ(w.spawner->CurrentEnemies, expected);
        }
    }
}

TEST(FreeModeManager, OneSpawnPointGivesItsPlaceAndFacingToEveryRival) {
    SpawnerWorld w(3, 1);
    for (auto* animal : w.h.world().FindObjectsOfType<engine::AnimalController>()) {
        EXPECT_EQ(animal->gameObject().transform().position(), glm::vec3(10.0f, 0.0f, 5.0f));
        EXPECT_NEAR(animal->gameObject().transform().eulerAngles().y, 90.0f, 0.05f);
        // Rivals stand at the top of the scene without a parent. The free roam test below relies
        // on this to tell them from the herd.
        EXPECT_EQ(animal->gameObject().parent(), nullptr);
    }
}

TEST(FreeModeManager, NothingToSpawnFromCreatesNothingWithOneLine) {
    {
        // The capture lives in its own block, so that lines from the second world below are not
        // counted.
        test::LogCapture log;
        SpawnerWorld w(0);
        EXPECT_EQ(w.rivals(), 0);
        int lines = 0;
        for (const auto& line : log.Lines())
            lines += line.text.find("FreeModeManager") != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1);
    }
    SpawnerWorld gone(5, 1);
    // The list keeps its entry, but the reference in it is now empty. The count must stay at 3
    // with the rivals, or it would reach the total without anyone having been created.
    gone.h.world().DestroyImmediate(gone.spawner->EnemySpawnPosition[0].Get());
    gone.spawner->SpawnAnotherEnemy();
    EXPECT_EQ(gone.rivals(), 3);
    EXPECT_EQ(gone.spawner->CurrentEnemies, 3);
}

namespace {

struct Roam {
    WorldHarness h;
    // The mode has to be saved before the scene is loaded, because the scene's set-up depends on
    // it.
    explicit Roam(testing_support::HarnessOptions options = {}) : h(options) {
        h.prefs().SetInt("CurrentMode", game_mode::kFreeRoamMode);
        EXPECT_TRUE(h.LoadScene("MainGameCareer"));
        h.StepFrames(3);
    }
    GameManager& gm() { return *GameManager::instance.Get(); }
    int herd() { return LivingHerd(gm().AutoAttackAnimals); }
    // Kills the first living herd animal through its normal death.
    void KillOneOfTheHerd() {
        for (const auto& member : gm().AutoAttackAnimals) {
            // The herd list can hold empty references and dead members, and both are passed over.
            auto* animal = member ? member->GetComponent<engine::AnimalController>() : nullptr;
            if (!animal || animal->isDead()) continue;
            animal->TakeDamage(animal->tuning.maxHealth * 10.0f);
            h.StepFrames(2);
            // The death adds animals to the herd that this loop walks through, so the loop must be
            // left right after the kill and not go on.
            return;
        }
        ADD_FAILURE() << "no living herd animal";
    }
};

}  // namespace

TEST(FreeRoam, EveryKillBringsTwoAndTheHerdStopsAtItsCap) {
    Roam roam;
    EXPECT_EQ(roam.herd(), 16);
    // A kill takes one animal and brings two, a gain of one: 16 and ten kills give 26.
    for (int i = 0; i < 10; ++i) roam.KillOneOfTheHerd();
    EXPECT_EQ(roam.herd(), 26);
    // Far from every animal, so the cap can always make room.
    roam.gm().Player->transform().SetPosition({0.0f, 0.0f, -400.0f});
    // Without a cap, 200 kills would bring the herd to 216.
    for (int i = 10; i < 200; ++i) roam.KillOneOfTheHerd();
    EXPECT_EQ(roam.herd(), kDefaultHerdCap);
}

TEST(FreeRoam, TheRemoteCapIsTakenWithinItsRange) {
    struct Case {
        float saved;
        int cap;
    };
    // Both ends of the range, 8 and 500, are accepted. A value just outside, 7 or 501, is not
    // moved to the nearest end but replaced by the default.
    for (const Case& c : {Case{20, 20}, Case{8, 8}, Case{500, 500}, Case{7, kDefaultHerdCap},
                          Case{501, kDefaultHerdCap}}) {
        WorldHarness h(testing_support::EngineOnly());
        h.prefs().SetFloat("free_roam_max_animals", c.saved);
        EXPECT_EQ(HerdCap(), c.cap) << c.saved;
    }
}

TEST(FreeRoam, EachRivalsDeathCallsTheNextUntilTheTotal) {
    Roam roam;
    FreeModeManager* spawner = FreeModeManager::instance.Get();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->CurrentEnemies, 3);
    // Nine deaths take the count from 3 to 12. The other six rounds show that it stays there.
    for (int round = 0; round < 15; ++round) {
        for (auto* animal : roam.h.world().FindObjectsOfType<engine::AnimalController>()) {
            // Rivals have no parent, unlike the herd, and the player is left out by name. One
            // living rival is killed in each round.
            if (animal->gameObject().parent() || animal->isDead() ||
                animal->gameObject().name == "Player")
                continue;
            animal->TakeDamage(animal->tuning.maxHealth * 10.0f);
            break;
        }
        roam.h.StepFrames(2);
    }
    EXPECT_EQ(spawner->CurrentEnemies, spawner->TotalEnemies);
    EXPECT_EQ(spawner->TotalEnemies, 12);
}

// A seeded 20-minute hunt, by a player who goes for the kinds not taken yet, takes every kind
// free roam has: the herd's four and the rivals' four. The rivals' kinds are drawn at random
// (twelve draws of four kinds), so a few seeds are tried before the hunt is called a failure.
std::set<std::string> HuntForTwentyMinutes(std::uint32_t seed) {
    testing_support::HarnessOptions options;
    options.seed = seed;
    Roam roam(options);
    std::set<std::string> killed;
    // Each round stands for ten seconds, 600 frames at 60 a second, so a hunt has at most 120
    // rounds. It ends early once eight kinds are taken.
    for (int second = 0; second < 20 * 60 && killed.size() < 8; second += 10) {
        engine::AnimalController* pick = nullptr;
        for (auto* animal : roam.h.world().FindObjectsOfType<engine::AnimalController>()) {
            const auto* record = animal->gameObject().GetComponent<EnemyDetails>();
            if (animal->isDead() || !record) continue;
            // The first living animal with a record is the fallback, and the first one of a kind
            // not yet taken replaces it and ends the search. When no new kind is about, the
            // fallback is killed, which keeps new animals coming.
            if (!pick || !killed.count(record->EnemyName)) pick = animal;
            if (!killed.count(record->EnemyName)) break;
        }
        if (pick) {
            killed.insert(pick->gameObject().GetComponent<EnemyDetails>()->EnemyName);
            pick->TakeDamage(pick->tuning.maxHealth * 10.0f);
        }
        roam.h.StepFrames(600);
    }
    return killed;
}

TEST(FreeRoam, ASeededTwentyMinuteHuntKillsEveryKind) {
    std::set<std::string> killed;
    // If the four kinds are equally likely, twelve draws hold all of them about 87 times in 100,
    // so three seeds would all miss only about twice in 1000.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        killed = HuntForTwentyMinutes(seed);
        if (killed.size() == 8) break;
    }
    // Checks the last hunt alone, since kinds from different seeds are not added together. Each
    // missing kind is named in the output.
    for (const char* kind :
         {"Deer", "Zebra", "Ibex", "Rabbit", "Lioness", "Crocodile", "Rhino", "Elephant"})
        EXPECT_TRUE(killed.count(kind)) << kind;
}

// Free roam keeps the auto-attack away, and its pause panel ends the hunt as a career level's
// does: replay starts free roam afresh, the main menu leaves it.
TEST(FreeRoam, NoAutoAttackAndThePausePanelEndsTheHunt) {
    for (const char* button : {"Replay", "Menu"}) {
        Roam roam;
        roam.h.StepSeconds(2.0f);
        // Holds both when there is no such button and when it exists but is hidden.
        EXPECT_FALSE(roam.gm().AutoAttackbtn && roam.gm().AutoAttackbtn->activeInHierarchy());
        // Without the advertisements the pause and its ends come at once.
        roam.h.world().DestroyImmediate(&services::AdsInappManager::instance->gameObject());
        roam.gm().PausedLevl();
        ASSERT_TRUE(roam.h.Active("Canvas/PausePanel"));
        ASSERT_EQ(roam.h.Press(std::string("Canvas/PausePanel/Box/") + button), "") << button;
        // Making one side a std::string compares the text. Two plain char pointers would compare
        // addresses.
        const std::string expected = button == std::string("Menu") ? "MainMenu" : "MainGameCareer";
        ASSERT_TRUE(roam.h.StepUntil(
            [&] {
                // The scene name alone is not enough: the pause had stopped the time, and the next
                // scene must not start with it still stopped.
                return roam.h.SceneName() == expected && roam.h.engine().time.timeScale == 1.0f;
            },
            20.0f))
            << button;
        if (expected == "MainGameCareer") {
            roam.h.StepFrames(3);
            EXPECT_EQ(LivingHerd(GameManager::instance->AutoAttackAnimals), 16) << "a fresh herd";
        }
    }
}
