// "MainGameCareer" from its start to its end: level choice, first-run grants, the HUD, the
// task and pause panels, and the results loaded once.
#include <gtest/gtest.h>

#include "career/CareerOpening.h"

#include "career/CombatWorld.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "core/GameMode.h"
#include "platform/data/Assets.h"
#include "platform/scene/World.h"
#include "services/AdsInappManager.h"
#include "support/TempDir.h"
#include "support/WorldHarness.h"

using testing_support::WorldHarness;

namespace {

// Runs the real career scene with both result screens replaced by counters, so a test sees how
// often a result loads and not just that it did. A test builds one, calls Start to save the
// choices and load the scene, then drives the play through h and gm(). The registered callbacks
// hold this object's address, so it must stay where it was built.
struct Play {
    WorldHarness h;
    int completeLoads = 0;
    int failLoads = 0;

    Play() {
        // Count the result screens instead of building them.
        h.RegisterScene("LevelCompleteScene", [this](engine::World&) { ++completeLoads; });
        h.RegisterScene("LevelFailScene", [this](engine::World&) { ++failLoads; });
    }
    // The scene takes its mode, level and lion from the preferences, so they are written before
    // the load. A failed ASSERT_TRUE returns from Start alone; the calling test carries on.
    void Start(int mode, int level, int lion = 0) {
        h.prefs().SetInt("CurrentMode", mode);
        h.prefs().SetInt("LevelSelected", level);
        h.prefs().SetInt("CurrentLions", lion);
        ASSERT_TRUE(h.LoadScene("MainGameCareer"));
        h.StepFrames(3);
        career_test::SkipOpeningCutScene(h);
    }
    // Looks the static instance up on each call, so it needs a loaded play and follows a manager
    // that a reload has replaced.
    GameManager& gm() { return *GameManager::instance.Get(); }
    std::vector<EnemyDetails*> Enemies(const std::string& name) {
        std::vector<EnemyDetails*> out;
        for (auto* e : h.world().FindObjectsOfType<EnemyDetails>())
            if (e->EnemyName == name) out.push_back(e);
        return out;
    }
};

}  // namespace

TEST(CareerPlay, StartsTheSavedLevelWithItsTasksAndOnlyItsRecordAnswers) {
    Play p;
    p.Start(game_mode::kCareerMode, 5);
    EXPECT_EQ(p.gm().levelIndex, 5);
    EXPECT_TRUE(p.h.Active("Levels/Level 5"));
    EXPECT_FALSE(p.h.Active("Levels/Level 0"));
    EXPECT_EQ(LevelManager_CareerMode::instance.Get(), p.gm().lvlManger.Get());
    // The shared instance has to be the record on the loaded level's own object, not one belonging
    // to another level.
    EXPECT_EQ(&LevelManager_CareerMode::instance->gameObject(), p.h.Find("Levels/Level 5"));
    EXPECT_TRUE(p.gm().TaskButton->activeSelf());  // the HUD shows once the objective closes
    EXPECT_TRUE(p.h.Active("Canvas/ObjectivePanel"));
    EXPECT_EQ(p.h.Text("Canvas/ObjectivePanel/Box/Message"), "Hunt only 3 Ibex");
    EXPECT_TRUE(p.h.StepUntil(
        [&] {
            return p.h.Text("Canvas/IntroLine/IntroText") ==
                   "Hunt only 3 Ibex to complete your tasks.";
        },
        6.0f));
    p.h.StepSeconds(1.6f);  // read, then gone
    EXPECT_FALSE(p.h.Active("Canvas/IntroLine/IntroText"));
}

TEST(CareerPlay, ALevelWithoutTasksHidesTheTaskPanel) {
    for (bool withTask : {false, true}) {
        CareerLevelData data;
        data.index = 4;
        // The task list is all that differs between the two passes, so the button and the panel
        // must both take their visibility from it.
        if (withTask) data.tasks = {TaskData{1, "Deer", 1, 0, ""}};
        combat_test::CombatWorld w(data);
        EXPECT_EQ(w.gm->TaskButton->activeSelf(), withTask);
        EXPECT_EQ(w.gm->TaskPanel->activeSelf(), withTask);
    }
}

TEST(CareerPlay, FreeRoamStartsItsAnimalsWithoutTasks) {
    Play career;
    career.Start(game_mode::kCareerMode, 5);
    EXPECT_FALSE(career.h.Active("AI_AnimalsParent"));

    Play roam;
    roam.Start(game_mode::kFreeRoamMode, 0);
    EXPECT_TRUE(roam.h.Active("AI_AnimalsParent"));
    EXPECT_TRUE(roam.h.Active("Player"));
    EXPECT_FALSE(roam.h.Active("Canvas/MainGameUI/TaskButton"));
    // Free roam keeps one marker slot per animal that can be attacked, so the two lists must match
    // in length.
    EXPECT_EQ(roam.gm().AutoAttackers.size(), roam.gm().AutoAttackAnimals.size());
}

TEST(CareerPlay, FirstRunGrantsOnceAndTheHealthLabelTruncates) {
    Play p;
    p.Start(game_mode::kCareerMode, 0);
    EXPECT_EQ(p.h.prefs().GetInt("AutoAttack"), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.h.prefs().GetInt("SpecialAttack" + std::to_string(i)), 2);
    // Both values now lie below the grant of 2, and one is zero: a second load that took zero for
    // "never granted" would fill it up again.
    p.h.prefs().SetInt("AutoAttack", 1);
    p.h.prefs().SetInt("SpecialAttack1", 0);
    ASSERT_TRUE(p.h.LoadScene("MainGameCareer"));
    p.h.StepFrames(2);
    EXPECT_EQ(p.h.prefs().GetInt("AutoAttack"), 1);
    EXPECT_EQ(p.h.prefs().GetInt("SpecialAttack1"), 0);
    // 0.999 is 99.9 percent: rounding would show a full 100% for a lion already hurt, truncating
    // shows 99%.
    p.gm().HealthBar(0.999f);
    EXPECT_EQ(p.h.Text("Canvas/MainGameUI/HealthText"), "99%");
    p.gm().HealthBar(1.0f);
    EXPECT_EQ(p.h.Text("Canvas/MainGameUI/HealthText"), "100%");
}

TEST(CareerPlay, TheTaskPanelClosesAfterFiveSecondsUnlessReopened) {
    Play p;
    p.Start(game_mode::kCareerMode, 5);
    ASSERT_EQ(p.h.Press("Canvas/ObjectivePanel/Box/CloseButton"), "");
    // The objective's interstitial ends by opening the task panel.
    ASSERT_TRUE(p.h.StepUntil([&] { return p.gm().IsTaskOpen; }, 10.0f));
    // 4.9 s and then 0.2 s more straddle the 5 s limit, so closing too early fails the first check
    // and closing too late the second.
    p.h.StepSeconds(4.9f);
    EXPECT_TRUE(p.gm().IsTaskOpen);
    p.h.StepSeconds(0.2f);
    EXPECT_FALSE(p.gm().IsTaskOpen);  // closing now
    EXPECT_TRUE(p.h.Active("Canvas/TaskPanel"));
    p.gm().OpenTaskPanel();  // reopened within the half second
    // 0.6 s outlasts the half second of the interrupted close; if reopening did not cancel that
    // close, it would hide the panel here.
    p.h.StepSeconds(0.6f);
    EXPECT_TRUE(p.h.Active("Canvas/TaskPanel"));
    EXPECT_TRUE(p.gm().IsTaskOpen);
}

TEST(CareerPlay, TheResultScreensLoadOnceAtOneAndTwoSecondsOfGameTime) {
    Play win;
    win.Start(game_mode::kCareerMode, 5);
    auto ibex = win.Enemies("Ibex");
    ASSERT_GE(ibex.size(), 4u);
    for (auto* e : ibex) e->Ai_AnimalDeath();  // all in one frame, the fourth after the win
    // Frames last a sixtieth of a second, so 59 of them stop just short of the one second before
    // the win screen.
    win.h.StepFrames(59);
    EXPECT_EQ(win.completeLoads, 0);
    win.h.StepSeconds(3.0f);
    EXPECT_EQ(win.completeLoads, 1);

    Play loss;
    loss.Start(game_mode::kCareerMode, 5);
    loss.gm().CareerLevelFailed();
    loss.gm().CareerLevelComplete();  // decided already: nothing more
    // 119 frames stop one short of the two seconds a failure takes. A win accepted by mistake
    // would have loaded its screen by the end of the next wait.
    loss.h.StepFrames(119);
    EXPECT_EQ(loss.failLoads, 0);
    loss.h.StepSeconds(3.0f);
    EXPECT_EQ(loss.failLoads, 1);
    EXPECT_EQ(loss.completeLoads, 0);
}

TEST(CareerPlay, PauseOpensItsPanelWithAndWithoutTheAdManager) {
    Play p;
    p.Start(game_mode::kCareerMode, 5);
    ASSERT_EQ(p.h.Press("Canvas/ObjectivePanel/Box/CloseButton"), "");
    p.h.StepSeconds(1.0f);
    p.gm().PausedLevl();  // within 6 s of the objective panel's buffered show
    EXPECT_EQ(p.h.engine().time.timeScale, 0.0f);
    // The game clock already stands at zero here, so the wait for the panel must not depend on
    // scaled time.
    EXPECT_TRUE(p.h.StepUntil([&] { return p.h.Active("Canvas/PausePanel"); }, 12.0f));
    ASSERT_EQ(p.h.Press("Canvas/PausePanel/Box/Resume"), "");
    EXPECT_EQ(p.h.engine().time.timeScale, 1.0f);
    EXPECT_FALSE(p.h.Active("Canvas/PausePanel"));

    p.h.world().DestroyImmediate(&services::AdsInappManager::instance->gameObject());
    // Without the manager there is no advertisement to wait for: the panel has to be open when the
    // call returns, with no frame stepped.
    p.gm().PausedLevl();
    EXPECT_TRUE(p.h.Active("Canvas/PausePanel"));
}

TEST(CareerPlay, NextLevelCountsToTwentyAndWraps) {
    Play p;
    p.Start(game_mode::kCareerMode, 0);
    // Starting from index 0, nineteen calls reach 19 and the twentieth wraps to 0. gm() is looked
    // up afresh on each turn.
    for (int i = 0; i < 20; ++i) {
        p.gm().NextLevl();
        p.h.StepFrames(2);
    }
    EXPECT_EQ(p.h.prefs().GetInt("selctLevl"), 0);
    EXPECT_EQ(p.h.prefs().GetInt("LevelSelected"), 0);
}

TEST(CareerPlay, ASavedChoiceOutsideTheGameGoesBackToTheMenu) {
    // The shipped data with one level file taken out: a level not built (yet).
    const std::filesystem::path shipped = engine::AssetsDir();
    test::TempDir assets;
    std::filesystem::copy(shipped, assets.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets.Path() / "career" / "level-12.json");
    // The assets directory is a global setting: it is changed before the first play loads and put
    // back after the last one.
    engine::SetAssetsDir(assets.Path());
    // In turn: a level past the last, a negative one, one in range whose file was removed, and a
    // valid level with a lion that does not exist.
    for (auto [level, lion] :
         {std::pair{25, 0}, std::pair{-1, 0}, std::pair{12, 0}, std::pair{0, 9}}) {
        Play p;
        p.h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        p.h.prefs().SetInt("LevelSelected", level);
        p.h.prefs().SetInt("CurrentLions", lion);
        ASSERT_TRUE(p.h.LoadScene("MainGameCareer"));
        // The load itself succeeds even for a bad choice; the return to the menu follows within
        // these frames.
        p.h.StepFrames(3);
        EXPECT_EQ(p.h.SceneName(), "MainMenu") << level << " " << lion;
    }
    engine::SetAssetsDir(shipped);
}
