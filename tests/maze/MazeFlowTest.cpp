// The maze level flow: the level start, the celebration's steps, the pause and restart.
#include <gtest/gtest.h>

#include "maze/LevelManager_MazeMode.h"
#include "maze/MazeWorld.h"
#include "platform/engine/Engine.h"
#include "platform/time/Time.h"
#include "platform/window/WindowEvents.h"

using maze_test::MazeWorld;

namespace {

// The path names Level 9, so this answers only for a maze begun with Start(9). The entry is the
// number at the end of the effect's name.
bool CelebrationOn(MazeWorld& m, int entry) {
    return m.w.h.Active("Levels/Level 9/Pieces/EndPoint/Celebration/Effect " +
                        std::to_string(entry));
}

}  // namespace

TEST(MazeFlow, StartsOnlyTheSelectedLevelWithTheLionAtItsSpawn) {
    MazeWorld m;
    m.Start(3);
    // Walks all ten levels, so a second level left active fails here as well as a missing Level 3.
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(m.w.h.Active("Levels/Level " + std::to_string(level)), level == 3) << level;
    const glm::vec3 spawn = m.w.h.Find("Levels/Level 3/SpawnPoint")->transform().position();
    const glm::vec3 lion = m.flow().player->transform().position();
    EXPECT_NEAR(lion.x, spawn.x, 0.01f);
    EXPECT_NEAR(lion.z, spawn.z, 0.01f);
    EXPECT_TRUE(m.w.h.Active("Canvas/ObjectivePanel"));
    // The whole list is compared, so a start reported twice, or under another level's name, fails
    // too.
    EXPECT_EQ(m.w.Progression("LevelStarted"), std::vector<std::string>{"Mazelevel3"});
}

TEST(MazeFlow, ASelectionOutsideTheTenLevelsGoesBackToTheMenuWithTheFirst) {
    // The levels run from 0 to 9: -1 and 10 are the nearest values outside on either side, and 14
    // lies further out.
    for (int selected : {-1, 10, 14}) {
        MazeWorld m;
        m.Start(selected);
        EXPECT_EQ(m.w.h.SceneName(), "MainMenu") << selected;
        // The bad selection is also overwritten with 0, so the next start from the menu finds a
        // level that exists.
        EXPECT_EQ(m.w.Pref("MazeLevelSelected"), 0) << selected;
    }
}

TEST(MazeFlow, TheEndPointPlaysTheCelebrationInStepsThenLoadsTheResultOnce) {
    MazeWorld m;
    m.Start(9);
    EXPECT_TRUE(CelebrationOn(m, 6));
    m.TeleportTo("EndPoint");
    EXPECT_TRUE(m.flow().isCompleted);
    EXPECT_FALSE(CelebrationOn(m, 6));
    EXPECT_TRUE(CelebrationOn(m, 0) && CelebrationOn(m, 1));
    EXPECT_FALSE(CelebrationOn(m, 2));
    m.w.h.StepSeconds(1.0f);
    EXPECT_TRUE(CelebrationOn(m, 2) && CelebrationOn(m, 3));
    EXPECT_FALSE(CelebrationOn(m, 4));
    // Called in the middle of the sequence: a second run started here would bring a second load,
    // which the last wait of 3 seconds leaves time to show.
    m.flow().LevelComplete_Maze();  // a second touch does nothing
    m.w.h.StepSeconds(1.0f);
    EXPECT_TRUE(CelebrationOn(m, 4) && CelebrationOn(m, 5));
    // 1.0 + 1.0 + 0.8 gives 2.8 seconds with no load yet; the next 0.3 takes it to 3.1, past the
    // load.
    m.w.h.StepSeconds(0.8f);
    EXPECT_EQ(m.completeLoads, 0);
    m.w.h.StepSeconds(0.3f);
    EXPECT_EQ(m.completeLoads, 1);
    m.w.h.StepSeconds(3.0f);
    EXPECT_EQ(m.completeLoads, 1);
}

// The pause between the end point and the result screen would let the win be left behind.
TEST(MazeFlow, NoPauseOnTheWayToTheResultScreen) {
    MazeWorld m;
    m.Start(9);
    m.TeleportTo("EndPoint");
    // Calls the flow directly, so the refusal has to come from GamePause itself and not from a
    // hidden or blocked button.
    m.flow().GamePause();
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
    EXPECT_FALSE(m.w.h.Active(results_test::kLengthyPanel));
    m.w.h.StepSeconds(3.0f);
    EXPECT_FALSE(m.w.h.Active("Canvas/PausePanel"));
    EXPECT_EQ(m.completeLoads, 1);
}

TEST(MazeFlow, PauseWaitsInRealTimeForItsPanelAndRestartKeepsTheLevel) {
    MazeWorld m;
    m.Start(2);
    m.w.h.Press("Canvas/ObjectivePanel/Box/CloseButton");
    m.w.h.Press("Canvas/MazeUI/PauseButton");
    EXPECT_EQ(engine::gameTime().timeScale, 0.0f);
    EXPECT_TRUE(m.w.h.Active(results_test::kLengthyPanel));
    // The time scale is 0 here, so a wait counted in game time would never end; the panel's delay
    // has to run on unscaled time.
    m.w.h.StepSeconds(2.5f);
    EXPECT_FALSE(m.w.h.Active("Canvas/PausePanel"));
    ASSERT_TRUE(m.w.PanelOpensWithin("Canvas/PausePanel", 10.0f));
    EXPECT_FALSE(m.w.h.Active(results_test::kLengthyPanel));
    // Press gives back an empty string when the press went through, so comparing with "" proves
    // the button could be used.
    EXPECT_EQ(m.w.h.Press("Canvas/PausePanel/Box/Restart"), "");
    m.w.h.StepFrames(2);
    EXPECT_EQ(m.w.h.SceneName(), "MazeModeGame");
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
    // Read through the static instance again, because the restart loads the scene anew and a flow
    // pointer taken before it would be stale.
    EXPECT_EQ(LevelManager_MazeMode::instance->LevelNo, 2);
}

// The maze stops with the window in the background, as the career does: its sweepers
// would otherwise go on while nobody watches.
TEST(MazeFlow, LosingTheWindowsFocusStopsTheMazeUntilAClick) {
    MazeWorld m;
    m.Start(4);
    m.w.h.Press("Canvas/ObjectivePanel/Box/CloseButton");
    // Time must be running before the focus goes, or the zero checked next would prove nothing.
    ASSERT_EQ(engine::gameTime().timeScale, 1.0f);
    engine::WindowEvents::Get().SetFocused(false);
    EXPECT_EQ(engine::gameTime().timeScale, 0.0f);
    EXPECT_TRUE(m.w.h.Active("Canvas/FocusPausePanel"));
    engine::WindowEvents::Get().SetFocused(true);
    ASSERT_EQ(m.w.h.Press("Canvas/FocusPausePanel"), "");
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
    EXPECT_FALSE(m.w.h.Active("Canvas/FocusPausePanel"));
}

// Built by hand with the engine alone, so no ad can call back. GamePause has to open the panel
// within the same call, as no frame is stepped before the checks.
TEST(MazeFlow, WithoutAnAdManagerThePauseStillOpensItsPanel) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    auto* flow = h.world().CreateObject("LevelManager")->AddComponent<LevelManager_MazeMode>();
    engine::GameObject* panel = h.world().CreateObject("PausePanel");
    // Starts hidden, so that finding it active later can only be the work of GamePause.
    panel->SetActive(false);
    flow->PausePanel = panel;
    flow->GamePause();
    EXPECT_EQ(engine::gameTime().timeScale, 0.0f);
    EXPECT_TRUE(panel->activeSelf());
    flow->GameResume();
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
    EXPECT_FALSE(panel->activeSelf());
}

// A maze whose file was refused has no level object: choosing it leads back to the menu.
TEST(MazeFlow, ALevelWhoseFileWasRefusedGoesBackToTheMenu) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    h.RegisterScene("MainMenu", [](engine::World&) {});
    h.RegisterScene("Maze", [](engine::World& world) {
        auto* flow = world.CreateObject("LevelManager")->AddComponent<LevelManager_MazeMode>();
        // Ten slots keep the selected index 3 within range while its entry is null, which sets
        // this case apart from a selection outside the list. Only Level 2 has an object.
        flow->Levels.assign(10, nullptr);
        flow->Levels[2] = world.CreateObject("Level 2");
    });
    h.prefs().SetInt("MazeLevelSelected", 3);
    ASSERT_TRUE(h.LoadScene("Maze"));
    h.StepFrames(2);
    EXPECT_EQ(h.SceneName(), "MainMenu");
    EXPECT_EQ(h.prefs().GetInt("MazeLevelSelected"), 3) << "a real level stays selected";
}
