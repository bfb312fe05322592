// The level-complete screen: payout and unlock by mode, the double reward, the ways out and
// their 6 s under the long loading overlay, and the single-touch guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameMode.h"
#include "platform/engine/Engine.h"
#include "platform/render/UiScale.h"
#include "platform/ui/Hit.h"
#include "platform/ui/RectTransform.h"
#include "results/LevelCompleteManager.h"
#include "results/ResultsWorld.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/results/ResultScenes.h"
#include "services/AdsInappManager.h"
#include "services/RewardDispatch.h"
#include "support/LogCapture.h"
#include "ui/SoundManagerScript.h"

using namespace results_test;

namespace {

constexpr int kCareer = game_mode::kCareerMode, kMaze = game_mode::kMazeMode,
              kFreeRoam = game_mode::kFreeRoamMode;
const std::string kScene = "LevelCompleteScene";
const std::string kNext = "Canvas/CompletePanel/Next";
const std::string kReplay = "Canvas/CompletePanel/Replay";
const std::string kHome = "Canvas/CompletePanel/Home";
const std::string kButton2x = "Canvas/CompletePanel/Button2x";

// The saved keys a won play leaves: the played mode's selection and unlock as given, the
// other mode's at 3 and 3 (so unlocking the wrong mode would show).
std::map<std::string, int> WonPlay(int mode, int selected, int unlocked) {
    const bool maze = mode == kMaze;
    return {{"CurrentMode", mode},
            {"Coins", 50},
            {"LevelSelected", maze ? 3 : selected},
            {"LevelUnlocked", maze ? 3 : unlocked},
            {"MazeLevelSelected", maze ? selected : 3},
            {"MazeLevelUnlocked", maze ? unlocked : 3}};
}

struct CompleteFixture : ::testing::Test {
    ResultsWorld w;

    void Win(int mode, int selected, int unlocked) {
        w.Enter(kScene, WonPlay(mode, selected, unlocked));
        ASSERT_TRUE(w.PanelOpensWithin(kCompletePanel, 8.0f));
    }
};

}  // namespace

TEST(LevelComplete, PaysAndUnlocksByMode) {
    struct Case {
        const char* name;
        int mode, selected, unlocked;
        int careerUnlocked, mazeUnlocked, coins;  // afterwards
        const char* levelLabel;
        const char* rewardLabel;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"highest career level", kCareer, 5, 5, 6, 3, 350, "6", "300", {"CareerLevel5"}},
        {"earlier career level", kCareer, 2, 6, 6, 3, 350, "3", "300", {"CareerLevel2"}},
        {"last career level", kCareer, 19, 19, 19, 3, 350, "20", "300", {"CareerLevel19"}},
        {"highest maze level", kMaze, 4, 4, 3, 5, 350, "5", "300", {"MazeLevel4"}},
        {"last maze level", kMaze, 9, 9, 3, 9, 350, "10", "300", {"MazeLevel9"}},
        {"free roam", kFreeRoam, 5, 5, 5, 3, 50, "-", "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsWorld w;
        w.Enter(kScene, WonPlay(c.mode, c.selected, c.unlocked));
        // Paid and unlocked at the start, before the panel, and saved.
        EXPECT_FALSE(w.h.Active(kCompletePanel));
        EXPECT_EQ(w.SavedPref("Coins"), c.coins);
        EXPECT_EQ(w.SavedPref("LevelUnlocked"), c.careerUnlocked);
        EXPECT_EQ(w.SavedPref("MazeLevelUnlocked"), c.mazeUnlocked);
        EXPECT_EQ(w.Progression("LevelComplete"), c.events);
        ASSERT_TRUE(w.PanelOpensWithin(kCompletePanel, 8.0f));
        EXPECT_EQ(w.h.Text("Canvas/CompletePanel/Level/Value"), c.levelLabel);
        EXPECT_EQ(w.h.Text("Canvas/CompletePanel/Reward/Value"), c.rewardLabel);
        EXPECT_EQ(w.h.Text("Canvas/CompletePanel/Coins/Value"), std::to_string(c.coins));
    }
}

TEST(LevelComplete, TheTipIsTypedWhileThePanelIsClosed) {
    ResultsWorld w;
    w.Enter(kScene, WonPlay(kCareer, 0, 0));
    const std::vector<std::string>& tips =
        w.h.Find("Canvas")->GetComponent<LevelCompleteManager>()->RandomText;
    EXPECT_EQ(w.h.Text("Canvas/Tip"), "|");  // the caret alone during the start delay
    w.h.StepSeconds(7.0f);
    EXPECT_FALSE(w.h.Active(kCompletePanel));
    EXPECT_NE(std::find(tips.begin(), tips.end(), w.h.Text("Canvas/Tip")), tips.end());
}

// Next goes on (after the last level, to the first), Replay plays the same level again, both
// after 6 s under the overlay; Home leaves at once. Only Next gives a lent lion back.
TEST(LevelComplete, EachWayOut) {
    struct Case {
        const char* name;
        std::string button;
        int mode, selected, selectedAfter;
        std::string scene;  // where it leads; the screen itself when nowhere
        float delay;
    };
    const Case cases[] = {
        {"next career level", kNext, kCareer, 5, 6, "MainGameCareer", 6.0f},
        {"next after the last career level", kNext, kCareer, 19, 0, "MainGameCareer", 6.0f},
        {"next maze level", kNext, kMaze, 4, 5, "MazeModeGame", 6.0f},
        {"next after the last maze level", kNext, kMaze, 9, 0, "MazeModeGame", 6.0f},
        {"next in free roam", kNext, kFreeRoam, 5, 5, kScene, 6.0f},
        {"replay career", kReplay, kCareer, 5, 5, "MainGameCareer", 6.0f},
        {"replay maze", kReplay, kMaze, 9, 9, "MazeModeGame", 6.0f},
        {"replay free roam", kReplay, kFreeRoam, 5, 5, "MainGameCareer", 6.0f},
        {"home", kHome, kCareer, 5, 5, "MainMenu", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsWorld w;
        w.Enter(kScene, WonPlay(c.mode, c.selected, c.selected));
        w.h.prefs().SetInt("triallionreset", 1);
        w.h.prefs().SetInt("CurrentLions", 3);
        ASSERT_TRUE(w.PanelOpensWithin(kCompletePanel, 8.0f));
        const std::string selectedKey = c.mode == kMaze ? "MazeLevelSelected" : "LevelSelected";
        ASSERT_EQ(w.h.Press(c.button), "");
        if (c.delay > 0.0f) {
            EXPECT_TRUE(w.h.Active(kLengthyPanel));
            w.h.StepSeconds(c.delay - 0.1f);
            EXPECT_EQ(w.h.SceneName(), kScene);
            EXPECT_EQ(w.Pref(selectedKey), c.selected);
            w.h.StepSeconds(0.2f);
        } else {
            w.h.StepFrames(1);
        }
        EXPECT_EQ(w.h.SceneName(), c.scene);
        EXPECT_EQ(w.Pref(selectedKey), c.selectedAfter);
        EXPECT_FALSE(w.h.Active(kLengthyPanel));
        const bool givenBack = c.button == kNext;
        EXPECT_EQ(w.Pref("triallionreset"), givenBack ? 0 : 1);
        EXPECT_EQ(w.Pref("CurrentLions"), givenBack ? 0 : 3);
        // Free roam leads nowhere: the panel stays so that the player can still leave.
        if (c.scene == kScene) {
            EXPECT_TRUE(w.h.Active(kCompletePanel));
        }
    }
}

TEST_F(CompleteFixture, TheDoubleRewardPaysOnceAVisitAndIsSaved) {
    Win(kCareer, 5, 5);
    ASSERT_EQ(w.h.Press(kButton2x), "");
    EXPECT_EQ(w.Progression("ButtonClick"), std::vector<std::string>{"2XRewarded"});
    ASSERT_TRUE(w.h.StepUntil(
        [] { return sdk::AdsStandIn().ShownAd(sdk::AdFormat::Rewarded) != nullptr; }, 5.0f));
    sdk::AdsStandIn().ShownAd(sdk::AdFormat::Rewarded)->Finish();
    w.h.StepFrames(1);  // granted at the end of the frame
    EXPECT_EQ(w.SavedPref("Coins"), 650);
    EXPECT_EQ(w.h.Text("Canvas/CompletePanel/Reward/Value"), "600");
    EXPECT_EQ(w.h.Text("Canvas/CompletePanel/Coins/Value"), "650");
    EXPECT_FALSE(w.h.Active(kButton2x));
    EXPECT_EQ(w.h.Text("PopUp/PopUpPanel/Box/Message"), "You've doubled your reward");
    EXPECT_EQ(w.h.engine().time.timeScale, 0.0f);
    ASSERT_EQ(w.h.Press("PopUp/PopUpPanel/Box/Close"), "");
    EXPECT_EQ(w.h.engine().time.timeScale, 1.0f);

    // A second grant of the same reason on the same visit pays nothing more.
    services::RewardDispatch::Dispatch("CompleteRewarded", 0);
    EXPECT_EQ(w.Pref("Coins"), 650);
}

TEST_F(CompleteFixture, TheLongLoadingOverlayTakesEveryPressWhileItIsUp) {
    Win(kCareer, 5, 5);
    ASSERT_EQ(w.h.Press(kNext), "");
    w.h.StepSeconds(3.0f);
    for (const std::string& button : {kNext, kReplay, kHome, kButton2x})
        EXPECT_EQ(w.h.Press(button), "covered by AdsInappManager/LenghtyLoadingPanel") << button;
    w.h.StepSeconds(3.1f);
    EXPECT_EQ(w.h.SceneName(), "MainGameCareer");
    EXPECT_EQ(w.Pref("LevelSelected"), 6);
    w.h.StepSeconds(7.0f);  // no second Next was started
    EXPECT_EQ(w.Pref("LevelSelected"), 6);
}

TEST_F(CompleteFixture, TwoFingersOnAnyButtonDoNothingButThe2xButtonStillClicks) {
    Win(kCareer, 5, 5);
    struct Case {
        std::string button;
        bool clicks;
    };
    for (const Case& c :
         {Case{kButton2x, true}, Case{kNext, false}, Case{kReplay, false}, Case{kHome, false}}) {
        SCOPED_TRACE(c.button);
        w.h.SetTouches(2);
        ASSERT_EQ(w.h.Press(c.button), "");
        const auto* sound = SoundManagerScript::instance.Get();
        EXPECT_EQ(sound->audioMgr->isPlaying() && sound->audioMgr->clip == sound->ButtonSound,
                  c.clicks);
        w.h.StepSeconds(6.5f);
        EXPECT_EQ(w.h.SceneName(), kScene);
        EXPECT_FALSE(w.h.Active(kLengthyPanel));
        EXPECT_EQ(sdk::AdsStandIn().LoadRequests(sdk::AdFormat::Rewarded), 0);
        EXPECT_EQ(w.Pref("LevelSelected"), 5);
    }
    w.h.SetTouches(1);
    ASSERT_EQ(w.h.Press(kButton2x), "");
    EXPECT_EQ(sdk::AdsStandIn().LoadRequests(sdk::AdFormat::Rewarded), 1);
}

// Until the maze mode exists, "MazeModeGame" is unknown: the engine says so, and the
// panel stays for Home.
TEST(LevelComplete, AnUnknownPlaySceneIsReportedAndThePanelStays) {
    ResultsWorld w({.playScenes = false, .gameScenes = false});
    w.Enter(kScene, WonPlay(kMaze, 4, 4));
    ASSERT_TRUE(w.PanelOpensWithin(kCompletePanel, 8.0f));
    test::LogCapture log;
    ASSERT_EQ(w.h.Press(kNext), "");
    w.h.StepSeconds(6.1f);
    bool reported = false;
    for (const auto& line : log.Lines())
        reported |= line.text.find("no scene named \"MazeModeGame\"") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(w.h.SceneName(), kScene);
    EXPECT_FALSE(w.h.Active(kLengthyPanel));
    ASSERT_EQ(w.h.Press(kHome), "");
    w.h.StepFrames(1);
    EXPECT_EQ(w.h.SceneName(), "MainMenu");
}

// Without an ad manager the interstitial step never runs: paid, but no panel.
TEST(LevelComplete, NoPanelWithoutAnAdManager) {
    ResultsWorld w({.withAdManager = false});
    w.h.RegisterScene("Bare", [](engine::World& world) {
        scenes::AddLevelCompleteScreen(world);
        scenes::AddPopUpScript(world);
    });
    w.Enter("Bare", WonPlay(kCareer, 5, 5));
    EXPECT_EQ(w.Pref("Coins"), 350);
    EXPECT_EQ(w.Pref("LevelUnlocked"), 6);
    EXPECT_FALSE(w.PanelOpensWithin(kCompletePanel, 10.0f));
}

// The banner (top) and the MREC (bottom left) stay on screen while a panel is open: neither
// may cover a button of either screen.
TEST(ResultScreens, TheBannerAndTheMrecCoverNoButton) {
    struct Case {
        std::string scene, panel;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {kScene, kCompletePanel, {kButton2x, kHome, kReplay, kNext}},
        {"LevelFailScene",
         kFailPanel,
         {"Canvas/LevelFailPanel/Home", "Canvas/LevelFailPanel/Replay",
          "Canvas/LevelFailPanel/MoreGames"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ResultsWorld w;
        services::AdsInappManager::instance->show_mrec_ad = true;
        w.Enter(c.scene, WonPlay(kCareer, 5, 5));
        ASSERT_TRUE(w.PanelOpensWithin(c.panel, 8.0f));
        ASSERT_TRUE(w.h.StepUntil(
            [] {
                return sdk::AdsStandIn().ViewOnScreen(sdk::AdFormat::Banner) &&
                       sdk::AdsStandIn().ViewOnScreen(sdk::AdFormat::Mrec);
            },
            3.0f));
        for (const std::string& button : c.buttons)
            EXPECT_EQ(engine::ui::CheckPress(w.h.world(), *w.h.Find(button)).why, "") << button;
    }
}

// With the MREC switched off nothing needs its corner: each screen's card and title sit in the
// middle; switched on they keep clear of it, right of the middle.
TEST(ResultScreens, AreCentredUnlessTheMrecIsSwitchedOn) {
    for (const bool mrec : {false, true}) {
        for (const auto& [scene, panel] :
             {std::pair<std::string, std::string>{kScene, kCompletePanel},
              {"LevelFailScene", kFailPanel}}) {
            SCOPED_TRACE(scene + (mrec ? " with the MREC" : " without the MREC"));
            ResultsWorld w;
            services::AdsInappManager::instance->show_mrec_ad = mrec;
            w.Enter(scene, WonPlay(kCareer, 5, 5));
            ASSERT_TRUE(w.PanelOpensWithin(panel, 8.0f));
            for (const std::string& path : {panel, std::string("Canvas/Title")}) {
                const engine::ui::Rect r = engine::ui::WorldRectOf(*w.h.Find(path));
                const float middle = (r.min.x + r.max.x) / 2;
                if (mrec)
                    EXPECT_GT(middle, 1100.0f) << path;
                else
                    EXPECT_NEAR(middle, 960.0f, 0.5f) << path;
            }
        }
    }
}

// In a window as tall as a phone held upright the card grows across the window, with the
// MREC below it and the banner above, and every button stays pressable.
TEST(ResultScreens, FillATallWindowClearOfTheAds) {
    const engine::render::UiScale scale({720.0f, 1280.0f});
    const glm::vec2 corner = scale.ToReference({720.0f, 0.0f});
    const engine::ui::Rect screen{{0.0f, scale.ToReference({0.0f, 1280.0f}).y}, corner};
    struct Case {
        std::string scene, panel;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {kScene, kCompletePanel, {kButton2x, kHome, kReplay, kNext}},
        {"LevelFailScene", kFailPanel, {"Canvas/LevelFailPanel/Home"}},
    };
    for (const bool mrec : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.scene + (mrec ? " with the MREC" : " without the MREC"));
            engine::ui::SetScreenArea(screen);
            {
                ResultsWorld w;
                services::AdsInappManager::instance->show_mrec_ad = mrec;
                w.Enter(c.scene, WonPlay(kCareer, 5, 5));
                ASSERT_TRUE(w.PanelOpensWithin(c.panel, 8.0f));
                w.h.StepSeconds(1.0f);
                const engine::ui::Rect card = engine::ui::WorldRectOf(*w.h.Find(c.panel));
                EXPECT_GE(card.size().x, 0.85f * screen.size().x);
                EXPECT_NEAR(card.min.x + card.max.x, screen.min.x + screen.max.x, 1.0f)
                    << "centred";
                for (const std::string& button : c.buttons) {
                    const engine::ui::Rect r = engine::ui::WorldRectOf(*w.h.Find(button));
                    EXPECT_TRUE(r.min.x >= screen.min.x && r.max.x <= screen.max.x &&
                                r.min.y >= screen.min.y && r.max.y <= screen.max.y)
                        << button;
                    EXPECT_EQ(engine::ui::CheckPress(w.h.world(), *w.h.Find(button)).why, "")
                        << button;
                }
            }
            engine::ui::SetScreenArea({});
        }
}
