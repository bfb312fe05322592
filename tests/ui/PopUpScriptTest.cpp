// The reward pop-up: what each occasion shows and sets, and what closing it does next.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Tween.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "support/WorldHarness.h"
#include "ui/PopUpScript.h"

using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Opens the reward pop-up for each occasion and checks the two saved integers, show_ad and
// Rewrdedunlocklevel, that steer what closing does. Opening sets the texts, may write either
// integer and may stop time. Closing restarts time, then hides the panel at once, hides it some
// frames later or leaves it open, depending on the pair. The banner test is separate and follows a
// sequence that runs on scaled time. The marker is negative, so it cannot be mixed up with an
// expected value, which is 0, 1 or 5.
constexpr int kUnset = -1;

struct PopUpFixture : ::testing::Test {
    WorldHarness h{testing_support::EngineOnly()};

    void SetUp() override {
        h.RegisterScene("Screen", [](engine::World& w) {
            scenes::AddSoundManager(w);
            scenes::AddPopUpScript(w);
        });
        ASSERT_TRUE(h.LoadScene("Screen"));
    }
    PopUpScript& popUp() { return *PopUpScript::instance; }
    bool PanelOpen() { return h.Active("PopUp/PopUpPanel"); }
    // Looks among the banner's tweens for the first with this id. An id that matches none gives
    // false, the same answer as a tween that is not playing, so a mistyped id would look like a
    // stopped tween.
    bool BannerTweenPlaying(const std::string& id) {
        for (auto* tween : h.Find("PopUp/AchievementUnlocked")->GetComponents<engine::ui::Tween>())
            if (tween->id == id) return tween->IsPlaying();
        return false;
    }
    float TimeScale() { return h.engine().time.timeScale; }
    void ResetFlags(int showAd, int next) {
        h.prefs().SetInt("show_ad", showAd);
        h.prefs().SetInt("Rewrdedunlocklevel", next);
    }
};

}  // namespace

// The pop-up is not closed between cases, so each call has to replace the heading, message and
// flags that the one before it left.
TEST_F(PopUpFixture, EachOccasionShowsItsTextsSetsItsFlagsAndMayStopTime) {
    struct Case {
        const char* name;
        std::function<void(PopUpScript&)> open;
        std::string heading, message;
        int showAd, next;  // kUnset: left as it was
        bool stopsTime;
    };
    const std::string noAds = "We Were Unable To Find Any Ads To Show! Please Try Again Shortly.";
    const std::vector<Case> cases = {
        {"ClaimReward", [](PopUpScript& p) { p.ClaimReward(500); }, "CONGRATULATION",
         "YOU HAVE BEEN REWARDED 500 COINS", 1, kUnset, false},
        {"ShowPopup", [](PopUpScript& p) { p.ShowPopup("day 3", "DAILY", true, false); }, "DAILY",
         "day 3", 1, kUnset, false},
        {"UnlockLions", &PopUpScript::UnlockLions, "CONGRATULATION", "YOU HAVE UNLOCKED THIS LION",
         kUnset, 5, false},
        {"UnlockedAOneLion", &PopUpScript::UnlockedAOneLion, "CONGRATULATION",
         "YOU HAVE UNLOCKED A NEW LIONS..", kUnset, 5, true},
        {"WatchAd_To_Play", &PopUpScript::WatchAd_To_Play, "CONGRATULATION",
         "NEW LEVEL ALERT! PLAY ONCE", kUnset, 1, true},
        {"WatchAd_To_Unlock", &PopUpScript::WatchAd_To_Unlock, "CONGRATULATION",
         "YOU HAVE UNLOCKED A NEW LEVEL.", kUnset, 5, true},
        {"WatchAd_To_TialLion", &PopUpScript::WatchAd_To_TialLion, "CONGRATULATION",
         "YOU GET A FREE TRIAL OF LION..!!", kUnset, kUnset, true},
        {"Reward2x", &PopUpScript::Reward2x, "CONGRATULATION", "You're Rewarded 100 Coins", kUnset,
         5, true},
        {"levelcompleteRewardedBefore", &PopUpScript::levelcompleteRewardedBefore, "CONGRATULATION",
         "You've doubled your reward", kUnset, 0, true},
        {"MazeUnlockFreeGamePlay", &PopUpScript::MazeUnlockFreeGamePlay, "CONGRATULATION",
         "YOU HAVE UNLOCKED THE MAZE MODE", kUnset, 5, true},
        {"UnlockFreeGamePlay", &PopUpScript::UnlockFreeGamePlay, "CONGRATULATION",
         "YOU HAVE UNLOCKED THE FREE GAME PLAY MODE", kUnset, 5, true},
        {"NotAdsAvailable", &PopUpScript::NotAdsAvailable, "Not Ads Available", noAds, kUnset, 5,
         true},
        {"MainGameNotAdsAvailable", &PopUpScript::MainGameNotAdsAvailable, "Not Ads Available",
         noAds, kUnset, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 7, so a flag that still reads 7 was not set to one of the expected
        // values. UnlockLions, for example, must leave show_ad at 7 and turn the other flag from 7
        // into 5.
        constexpr int kBefore = 7;
        ResetFlags(kBefore, kBefore);
        // Earlier cases leave time stopped. Without this reset, every case after UnlockedAOneLion
        // would find a scale of 0 and pass even if it did not stop time itself.
        h.engine().time.timeScale = 1.0f;
        c.open(popUp());
        EXPECT_TRUE(PanelOpen());
        EXPECT_EQ(h.Text("PopUp/PopUpPanel/Box/Heading"), c.heading);
        EXPECT_EQ(h.Text("PopUp/PopUpPanel/Box/Message"), c.message);
        EXPECT_EQ(h.prefs().GetInt("show_ad"), c.showAd == kUnset ? kBefore : c.showAd);
        EXPECT_EQ(h.prefs().GetInt("Rewrdedunlocklevel"), c.next == kUnset ? kBefore : c.next);
        EXPECT_FLOAT_EQ(TimeScale(), c.stopsTime ? 0.0f : 1.0f);
    }
}

TEST_F(PopUpFixture, ClosingFollowsTheTwoSavedFlags) {
    struct Case {
        int showAd, next;
        // Counted from the press: 0 means the panel is already hidden when Press returns, with no
        // frame stepped.
        int framesOpenAfterClose;  // -1: stays open
        int showAdAfter, nextAfter;
    };
    // Thirty frames for half a second means the harness has to step at 60 frames per second.
    const int halfSecond = 30;
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0},          {0, 1, 0, 0, 0},  // no menu here: hidden, and the flag reset
        {0, 5, halfSecond, 0, 0}, {0, 3, -1, 0, 3}, {1, 5, 1, 0, 5}, {1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "show_ad " << c.showAd << ", next " << c.next);
        popUp().WatchAd_To_TialLion();  // stops time and leaves the flags alone
        // The flags are read on closing, so they must be in place before the press. With show_ad
        // at 1 the press clears it and keeps the other flag: 1 and 5 become 0 and 5.
        ResetFlags(c.showAd, c.next);
        ASSERT_EQ(h.Press("PopUp/PopUpPanel/Box/Close"), "");
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        EXPECT_EQ(h.prefs().GetInt("show_ad"), c.showAdAfter);
        EXPECT_EQ(h.prefs().GetInt("Rewrdedunlocklevel"), c.nextAfter);
        if (c.framesOpenAfterClose < 0) {
            // Two seconds is four times the longest closing delay in the table, so a late close
            // would be caught. The next case simply opens the pop-up again over this one.
            h.StepSeconds(2.0f);
            EXPECT_TRUE(PanelOpen());
            continue;
        }
        if (c.framesOpenAfterClose > 0) {
            // Checks both sides of the closing frame. For 30 the panel is still open after 29
            // frames and gone after one more; for 1 this steps no frames, so the panel must still
            // be open straight after the press.
            h.StepFrames(c.framesOpenAfterClose - 1);
            EXPECT_TRUE(PanelOpen());
            h.StepFrames(1);
        }
        EXPECT_FALSE(PanelOpen());
    }
}

// No frame is stepped after BackFromPopUp, so the panel has to be hidden by the time the call
// returns.
TEST_F(PopUpFixture, TheDailyCalendarsHandOverClosesThePanelWhenThereIsNoCalendar) {
    h.prefs().SetString("CurrentPanelName", "MainMenu");
    popUp().WatchAd_To_TialLion();
    ResetFlags(0, 3);  // a step that would otherwise leave the panel open
    popUp().BackFromPopUp();
    EXPECT_FALSE(PanelOpen());
}

// Running game time decides each check: 1.0 s, then 5 s that do not count, then 2.1 s with the
// banner moving up, 2.9 s with it still active, and 3.1 s with it gone.
TEST_F(PopUpFixture, TheAchievementBannerShowsForThreeSecondsOfGameTime) {
    popUp().NewAchievementUnlocked();
    EXPECT_TRUE(h.Active("PopUp/AchievementUnlocked"));
    EXPECT_TRUE(BannerTweenPlaying("movedown"));
    h.StepSeconds(1.0f);
    h.engine().time.timeScale = 0.0f;  // a pop-up stopped time: the banner waits
    // If the banner ran on unscaled time, six seconds would have passed here and it would be gone.
    h.StepSeconds(5.0f);
    EXPECT_TRUE(h.Active("PopUp/AchievementUnlocked"));
    h.engine().time.timeScale = 1.0f;
    h.StepSeconds(1.1f);
    EXPECT_TRUE(BannerTweenPlaying("moveup"));
    h.StepSeconds(0.8f);
    EXPECT_TRUE(h.Active("PopUp/AchievementUnlocked"));
    h.StepSeconds(0.2f);
    EXPECT_FALSE(h.Active("PopUp/AchievementUnlocked"));
}
