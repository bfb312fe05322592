// The level mechanics of the level files on a small play: checkpoints and their chains, a
// prey carried to its den, a rival racer, a protected lioness, and an ending cutscene's shots.
#include <gtest/gtest.h>

#include <cmath>

#include "career/CarriedPrey.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/LionMeal.h"
#include "career/NewPlayerController.h"
#include "career/SmallPlay.h"
#include "core/GameMode.h"
#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/AnimalFactory.h"
#include "scenes/career/CareerCombatBuilder.h"
#include "scenes/career/CareerWorldBuilder.h"
#include "scenes/career/LevelScriptBuilder.h"
#include "scenes/career/OpponentFactory.h"
#include "support/WorldHarness.h"

namespace {

// A small play built with the level script switched on. The helpers look objects up by scene path
// and use the result unchecked, so a path must name an object that has the component.
struct ScriptWorld : career_test::SmallPlay {
    explicit ScriptWorld(CareerLevelData data) : SmallPlay(std::move(data), Script::With) {}

    EnemyDetails* Record(const std::string& path) {
        return Find(path)->GetComponent<EnemyDetails>();
    }
    engine::AnimalController& Animal(const std::string& path) {
        return *Find(path)->GetComponent<engine::AnimalController>();
    }
    // Moves the lion in one jump, without crossing what lies between, then runs three frames so
    // that checkpoints can react before the caller checks anything.
    void PlaceLion(glm::vec3 at) {
        lion->transform().SetPosition(at);
        h.StepFrames(3);
    }
};

CareerLevelData Level(int index) {
    CareerLevelData data;
    data.index = index;
    return data;
}

// The name does two jobs: as name it gives the object's path under Checkpoints, as enemyName it
// ties the checkpoint to the task it counts for. With startsOn false it stays inactive until
// something opens it, such as another's next or a prey's openOnDeath.
CheckpointPlacement Checkpoint(const std::string& name, glm::vec3 at, const std::string& next = "",
                               bool startsOn = true) {
    CheckpointPlacement c;
    c.name = c.enemyName = name;
    c.position = at;
    c.next = next;
    c.startsOn = startsOn;
    return c;
}

}  // namespace

TEST(LevelScript, ACheckpointCountsTheLionOnlyAndSwitchesOnTheNextOfItsChain) {
    CareerLevelData data = Level(4);
    data.tasks = {{1, "Checkpoint", 1, 0, ""}, {2, "Finish", 1, 0, ""}};
    data.checkpoints = {Checkpoint("Checkpoint", {0, 0, 12}, "Finish"),
                        Checkpoint("Finish", {0, 0, 24}, "", false)};
    data.partners.push_back({"Lioness", "Lioness", {0, 0, -6}, 0.0f, false, {0, 0, 12}, 0.5f});
    ScriptWorld w(data);
    // The lion is moved well off the line of checkpoints, so that a count during the partner's
    // walk could not be its doing.
    w.PlaceLion({20, 0, -20});
    EXPECT_FALSE(w.Find("Checkpoints/Finish")->activeSelf()) << "B waits for A";

    // The partner walks right through the first checkpoint: nothing happens.
    w.h.StepSeconds(8.0f);
    EXPECT_TRUE(w.Find("Checkpoints/Checkpoint")->activeSelf());
    EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, 0);

    w.PlaceLion({0, 0, 12});
    EXPECT_FALSE(w.Find("Checkpoints/Checkpoint")->activeSelf());
    EXPECT_TRUE(w.Find("Checkpoints/Finish")->activeSelf());
    EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, 1);
    // One of the two tasks is still open, so the win must not have been loaded yet.
    EXPECT_EQ(w.completeLoads, 0);
    w.PlaceLion({0, 0, 24});
    EXPECT_EQ(w.level->taskdetail[1].TotalEnemyDead, 1);
    // The win scene loads some time after the last task is done, not in the same frame.
    w.h.StepSeconds(1.5f);
    EXPECT_EQ(w.completeLoads, 1);
}

TEST(LevelScript, AMeatCheckpointFeedsTheLionForAFewSecondsAndOpensTheNextMeal) {
    CareerLevelData data = Level(15);
    data.tasks = {{1, "Meat", 2, 0, ""}};
    data.checkpoints = {Checkpoint("Meat", {0, 0, 10}, "Meat 2"),
                        Checkpoint("Meat 2", {0, 0, 24}, "", false)};
    // Both meals count for the single task of two because they share an enemyName. Their object
    // names stay different, so each can still be found and chained.
    for (CheckpointPlacement& c : data.checkpoints) {
        c.enemyName = "Meat";
        c.meat = true;
    }
    ScriptWorld w(data);
    auto* pose = w.lion->GetComponent<engine::Animator>();
    w.PlaceLion({20, 0, -20});
    EXPECT_EQ(pose->GetInt("animationnumber"), 0);

    w.PlaceLion({0, 0, 10});
    EXPECT_EQ(pose->GetInt("animationnumber"), 3) << "the eating pose";
    // The next meal opens on arrival at the first, not when the eating ends.
    EXPECT_TRUE(w.Find("Checkpoints/Meat 2")->activeSelf());
    EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, 1);
    // The two waits check half a second before and half a second after the meal should end, give
    // or take the few frames PlaceLion has already run.
    w.h.StepSeconds(LionMeal::kMealSeconds - 0.5f);
    EXPECT_EQ(pose->GetInt("animationnumber"), 3) << "the meal goes on after the meat is gone";
    w.h.StepSeconds(1.0f);
    EXPECT_EQ(pose->GetInt("animationnumber"), 0) << "back to its usual poses";

    w.PlaceLion({0, 0, 24});
    EXPECT_EQ(pose->GetInt("animationnumber"), 3);
    EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, 2);
}

// Killing the deer completes the first task and opens the den, which starts off. Bringing the body
// there completes the second.
TEST(LevelScript, APreyIsCarriedToItsDenAndLaidDownThere) {
    CareerLevelData data = Level(2);
    data.tasks = {{1, "Deer", 1, 0, ""}, {2, "Den", 1, 0, ""}};
    EnemyPlacement deer;
    deer.kind = deer.name = deer.enemyName = "Deer";
    deer.position = {0, 0, 6};
    deer.openOnDeath = "Den";
    deer.carry = true;
    data.enemies = {deer};
    data.checkpoints = {Checkpoint("Den", {-20, 0, -20}, "", false)};
    ScriptWorld w(data);
    w.PlaceLion({0, 0, 3});
    EXPECT_FALSE(w.Find("Checkpoints/Den")->activeSelf());

    w.Animal("Animals/Deer").TakeDamage(1000.0f);
    w.h.StepFrames(2);
    EXPECT_TRUE(w.Find("Checkpoints/Den")->activeSelf()) << "opened by the deer's death";
    // Held as a Ref so that the check after the long wait can tell whether the body was removed.
    engine::Ref<engine::GameObject> body(w.Find("Animals/Deer"));
    ASSERT_TRUE(CarriedPrey::IsCarried(*body));
    w.PlaceLion({10, 0, 10});
    w.h.StepSeconds(12.0f);
    ASSERT_TRUE(body) << "a carried body is not removed";
    // The limit is loose because the body hangs at the jaws, some way from the lion's own
    // position.
    EXPECT_LT(glm::distance(body->transform().position(), glm::vec3(10, 0, 10)), 2.5f)
        << "in the lion's jaws";
    EXPECT_EQ(w.completeLoads, 0);

    w.PlaceLion({-20, 0, -20});
    // Reaching the den ends the carrying and leaves the body at the checkpoint's position, so this
    // limit is tighter than the one for the jaws.
    EXPECT_FALSE(CarriedPrey::IsCarried(*body));
    EXPECT_LT(glm::distance(body->transform().position(), glm::vec3(-20, 0, -20)), 0.5f);
    w.h.StepSeconds(2.0f);
    EXPECT_EQ(w.completeLoads, 1);
}

// Run once with the rival alone on the course and once with the lion put at the finish first.
TEST(LevelScript, ARivalFirstAtTheFinishLosesThePlayButNotAfterTheLion) {
    for (bool lionFirst : {false, true}) {
        CareerLevelData data = Level(4);
        data.tasks = {{1, "Finish", 1, 0, ""}};
        data.checkpoints = {Checkpoint("Point", {0, 0, 10}), Checkpoint("Finish", {0, 0, 20})};
        data.rival = RivalPlacement{"Lion", "Rival", {3, 0, 0}, 0.0f, 8.0f, {"Point", "Finish"}};
        ScriptWorld w(data);
        // Far from both checkpoints, so the lion can't finish by accident in the first run.
        w.PlaceLion({-30, 0, -30});
        // The opening and the objective panel give it no head start.
        w.h.StepSeconds(4.0f);
        EXPECT_LT(glm::distance(w.Find("Rival")->transform().position(), glm::vec3(3, 0, 0)), 0.5f);
        // Closing the objective is what lets the rival go. The lion's jump to the finish takes
        // three frames, too few for the rival to cover its 20 or so units.
        w.gm->closeObjective();
        if (lionFirst) w.PlaceLion({0, 0, 20});
        // Long enough for the rival to reach the finish in both runs. With the lion first, this
        // also shows that the late arrival doesn't turn the win into a loss.
        w.h.StepSeconds(8.0f);
        EXPECT_EQ(w.failLoads, lionFirst ? 0 : 1) << "lion first: " << lionFirst;
        EXPECT_EQ(w.completeLoads, lionFirst ? 1 : 0) << "lion first: " << lionFirst;
        if (!lionFirst) {
            EXPECT_EQ(w.h.prefs().GetString("LevelFailCause"), "rival");
        }
    }
}

TEST(LevelScript, TheProtectedLionessTakesBulletsNeverTheLionsStrikesAndHerDeathLoses) {
    CareerLevelData data = Level(6);
    data.tasks = {{1, "Hunter", 1, 0, ""}};
    // She stands at z = 1.2, about 15 from the hunter at z = 16, against 24 for the lion at z =
    // -8.
    PartnerPlacement her{"Lioness", "Lioness", {0, 0, 1.2f}, 0.0f, true, {}, 3.0f, true};
    data.partners = {her};
    HunterPlacement hunter;
    hunter.position = {0, 0, 16};
    hunter.alertRadius = 40.0f;
    hunter.attackDistance = 40.0f;  // shoots from where he stands
    hunter.bulletDamage = 30.0f;
    hunter.path = {};
    data.hunters = {hunter};
    ScriptWorld w(data);
    w.PlaceLion({0, 0, -8});  // she is nearer the hunter than the lion
    auto& lioness = w.Animal("Partners/Lioness");
    auto& lion = *w.lion->GetComponent<engine::AnimalController>();
    EXPECT_EQ(w.gm->ProtectedPartner.Get(), w.Find("Partners/Lioness"));

    // The lion strikes with her in front of it: she is not hurt.
    w.lion->transform().SetPosition(lioness.transform().position() - glm::vec3(0, 0, 1.0f));
    // Zero angles face +Z, where she stands one unit ahead. The position is set directly and not
    // by PlaceLion, so that no frame runs before the lion is turned.
    w.lion->transform().SetEulerAngles({0, 0, 0});
    w.h.StepFrames(3);
    lion.Strike();
    w.h.StepFrames(1);
    EXPECT_FLOAT_EQ(lioness.health(), 1.0f);

    w.PlaceLion({0, 0, -12});
    ASSERT_TRUE(w.h.StepUntil([&] { return lioness.health() < 1.0f; }, 15.0f))
        << "the hunter shoots the nearer of the two";
    // Full health here shows that the hunter's bullets went for her and not for the lion farther
    // back.
    EXPECT_FLOAT_EQ(lion.health(), 1.0f);
    ASSERT_TRUE(w.h.StepUntil([&] { return w.failLoads > 0; }, 40.0f));
    EXPECT_EQ(w.h.prefs().GetString("LevelFailCause"), "partner");
}

// Each lion position is 14 units from her along one axis, so the heading can be read off: {20, 0,
// 6} is offset by +X, which is 90 degrees. No case lies straight behind her along -Z, where atan2
// could give either 180 or -180.
TEST(LevelScript, AWatchingPartnerStaysWhereSheIsTurnedTowardsTheLion) {
    CareerLevelData data = Level(10);
    data.tasks = {{1, "Deer", 1, 0, ""}};
    PartnerPlacement mate{"Lioness", "Mate", {6, 0, 6}, 0.0f, false};
    mate.watch = true;
    data.partners = {mate};
    ScriptWorld w(data);
    engine::GameObject* her = w.Find("Partners/Mate");
    const struct {
        glm::vec3 lion;
        float heading;  // degrees, clockwise from +Z
    } cases[] = {{{6, 0, 20}, 0.0f}, {{20, 0, 6}, 90.0f}, {{-8, 0, 6}, -90.0f}};
    for (const auto& c : cases) {
        w.PlaceLion(c.lion);
        w.h.StepSeconds(1.0f);
        EXPECT_LT(glm::distance(her->transform().position(), glm::vec3(6, 0, 6)), 0.3f)
            << "she stays";
        const glm::vec3 forward = her->transform().forward();
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), c.heading, 1.0f);
    }
}

TEST(LevelScript, AnEndingCutsceneRanksItsShotsAndWinsAtItsEnd) {
    CareerLevelData data = Level(4);
    data.tasks = {{1, "Deer", 1, 0, ""}};
    EnemyPlacement deer;
    deer.kind = deer.name = deer.enemyName = "Deer";
    deer.position = {0, 0, 30};
    data.enemies = {deer};
    CutSceneData ending;
    // Seconds for each shot: the three start at 0, 2 and 4 s and the last ends at 6 s.
    ending.delay = 2;
    for (int i = 0; i < 3; ++i) ending.shots.push_back({{float(i), 3, 0}, {0, 0, 10}, 50.0f});
    data.endCutScene = ending;
    data.haveEndCutScene = true;
    ScriptWorld w(data);
    w.level->HaveEndCutScene = true;
    std::vector<engine::VirtualCamera*> shots;
    // The shot objects are numbered from 1, the vector from 0.
    for (int i = 1; i <= 3; ++i)
        shots.push_back(
            w.Find("EndCutScene/Shot" + std::to_string(i))->GetComponent<engine::VirtualCamera>());
    // The deer is still alive and its task open, so the win at the end comes from the cutscene
    // alone.
    w.gm->PlayEndingCutScene(false);
    w.h.StepFrames(1);
    // Each later shot gets a higher priority than the one before: 5, then 10, then 20. The waits
    // land just after each change, at about 2.05 and 4.05 s.
    EXPECT_EQ(shots[0]->priority, 5);
    w.h.StepSeconds(2.05f);
    EXPECT_EQ(shots[1]->priority, 10);
    w.h.StepSeconds(2.0f);
    EXPECT_EQ(shots[2]->priority, 20);
    // About 5.85 s in, with the last shot still running, so nothing may have loaded. The next wait
    // ends at about 7.15 s, just past the load due at 7 s.
    w.h.StepSeconds(1.8f);
    EXPECT_EQ(w.completeLoads, 0);
    w.h.StepSeconds(0.3f + 1.0f);  // the last shot ends at 6 s; the scene loads 1 s later
    EXPECT_EQ(w.completeLoads, 1);
}
