// The level-fail screen: its labels and event per mode, no progress written, Replay by mode
// after 6 s under the overlay, and the single-touch guard on its three buttons.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "platform/engine/Engine.h"
#include "results/ResultsWorld.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/results/ResultScenes.h"

using namespace results_test;

namespace {

// The modes come from game_mode, the same constants the game uses, so a renumbering there needs no
// change in these tests.
constexpr int kCareer = game_mode::kCareerMode, kMaze = game_mode::kMazeMode,
              kFreeRoam = game_mode::kFreeRoamMode;
const std::string kScene = "LevelFailScene";
const std::string kReplay = "Canvas/LevelFailPanel/Replay";
const std::string kHome = "Canvas/LevelFailPanel/Home";
const std::string kMoreGames = "Canvas/LevelFailPanel/MoreGames";

// These are the same nine keys that LostPlay writes. A key added here must be added there too,
// because the first test reads the expected value with keys.at, which throws on a missing name.
const std::vector<std::string> kProgressKeys = {
    "CurrentMode",       "Coins",        "LevelSelected",  "LevelUnlocked", "MazeLevelSelected",
    "MazeLevelUnlocked", "CurrentLions", "triallionreset", "OnDeathlife"};

// Builds the saved state a lost play leaves. The values are all non-zero apart from a mode that
// may be zero, so a screen that reset one of the other keys would be noticed. OnDeathlife is the 7
// that the Kills label shows.
std::map<std::string, int> LostPlay(int mode) {
    return {{"CurrentMode", mode}, {"Coins", 120},           {"LevelSelected", 4},
            {"LevelUnlocked", 6},  {"MazeLevelSelected", 2}, {"MazeLevelUnlocked", 2},
            {"CurrentLions", 1},   {"triallionreset", 1},    {"OnDeathlife", 7}};
}

}  // namespace

TEST(LevelFail, LabelsEventAndReplayPerModeWithoutWritingProgress) {
    struct Case {
        const char* name;
        int mode;
        const char* levelLabel;
        std::vector<std::string> events;
        std::string replayScene;
    };
    // Level numbers are saved from zero but shown from one: career 4 reads "5" and maze 2 reads
    // "3", while the event names keep the saved index. Free roam has no level, so it shows a dash,
    // logs no LevelFailed event and replays into the career scene.
    const Case cases[] = {
        {"career", kCareer, "5", {"CareerLevel4"}, "MainGameCareer"},
        {"maze", kMaze, "3", {"MazeLevel2"}, "MazeModeGame"},
        {"free roam", kFreeRoam, "-", {}, "MainGameCareer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsWorld w;
        const auto keys = LostPlay(c.mode);
        w.Enter(kScene, keys);
        // Enter has run a single frame, so the event must be logged by the screen's start and not
        // by the panel that opens later.
        EXPECT_EQ(w.Progression("LevelFailed"), c.events);
        EXPECT_FALSE(w.h.Active(kFailPanel));
        ASSERT_TRUE(w.PanelOpensWithin(kFailPanel, 8.0f));
        EXPECT_EQ(w.h.Text("Canvas/LevelFailPanel/Level/Value"), c.levelLabel);
        EXPECT_EQ(w.h.Text("Canvas/LevelFailPanel/Coins/Value"), "120");
        EXPECT_EQ(w.h.Text("Canvas/LevelFailPanel/Kills/Value"), "7");

        ASSERT_EQ(w.h.Press(kReplay), "");
        EXPECT_TRUE(w.h.Active(kLengthyPanel));
        // The two steps bracket the load: at 5.9 s the screen must still be there, and at 6.1 s
        // the play scene must have replaced it.
        w.h.StepSeconds(5.9f);
        EXPECT_EQ(w.h.SceneName(), kScene);
        w.h.StepSeconds(0.2f);
        EXPECT_EQ(w.h.SceneName(), c.replayScene);
        EXPECT_FALSE(w.h.Active(kLengthyPanel));
        for (const std::string& key : kProgressKeys) EXPECT_EQ(w.Pref(key), keys.at(key)) << key;
    }
}

TEST(LevelFail, TwoFingersOnAnyButtonDoNothing) {
    // acted looks for the button's own visible effect: the overlay for Replay, the scene for Home
    // and an opened address for MoreGames.
    struct Case {
        std::string button;
        std::function<bool(ResultsWorld&)> acted;
    };
    const Case cases[] = {
        {kReplay, [](ResultsWorld& w) { return w.h.Active(kLengthyPanel); }},
        {kHome, [](ResultsWorld& w) { return w.h.SceneName() == "MainMenu"; }},
        {kMoreGames, [](ResultsWorld& w) { return !w.h.engine().device.openedUrls.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ResultsWorld w;
        w.Enter(kScene, LostPlay(kCareer));
        ASSERT_TRUE(w.PanelOpensWithin(kFailPanel, 8.0f));
        w.h.SetTouches(2);
        ASSERT_EQ(w.h.Press(c.button), "");
        // Longer than the 6 s wait before a replay, so a press that was merely delayed would be
        // caught as well.
        w.h.StepSeconds(6.5f);
        EXPECT_FALSE(c.acted(w));
        EXPECT_EQ(w.h.SceneName(), kScene);
        // The same button must work with one finger. Without this half, a button that was dead for
        // another reason would pass the test.
        w.h.SetTouches(1);
        ASSERT_EQ(w.h.Press(c.button), "");
        w.h.StepFrames(1);
        EXPECT_TRUE(c.acted(w));
    }
}

TEST(LevelFail, NoPanelWithoutAnAdManager) {
    // With this option off, ResultsWorld returns before it loads "Arrival", so none of the
    // long-lived controllers exist. The bare scene then holds the fail screen and the pop-up
    // script alone.
    ResultsWorld w({.withAdManager = false});
    w.h.RegisterScene("Bare", [](engine::World& world) {
        scenes::AddLevelFailScreen(world);
        scenes::AddPopUpScript(world);
    });
    w.Enter("Bare", LostPlay(kCareer));
    // The labels are filled without the ad manager; it is the opening of the panel that depends on
    // it.
    EXPECT_EQ(w.h.Text("Canvas/LevelFailPanel/Level/Value"), "5");
    EXPECT_FALSE(w.PanelOpensWithin(kFailPanel, 10.0f));
}

// An empty cause and an unknown one such as "eaten" both fall back to the "got away" wording.
TEST(LevelFail, SaysWhyThePlayWasLost) {
    const std::pair<const char*, const char*> cases[] = {
        {"shot", "hunters shot"},
        {"fight", "killed in a fight"},
        {"partner", "lioness was lost"},
        {"rival", "rival reached the finish"},
        {"", "got away"},
        {"eaten", "got away"},
    };
    for (const auto& [cause, words] : cases) {
        SCOPED_TRACE(cause);
        ResultsWorld w;
        // Must come before Enter, which loads the screen and runs its start.
        w.h.prefs().SetString("LevelFailCause", cause);
        w.Enter(kScene, LostPlay(kCareer));
        EXPECT_NE(w.h.Text("Canvas/LevelFailPanel/Message").find(words), std::string::npos)
            << w.h.Text("Canvas/LevelFailPanel/Message");
    }
}
