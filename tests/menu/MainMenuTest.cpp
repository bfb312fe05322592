// The main panel and its dialogs, the coin offers, the coin shop's seven ways in and back, the
// single-touch guard, and that no way between panels leaves one half shown.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "menu/MenuFocus.h"
#include "menu/MenuWorld.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/window/KeyShortcut.h"
#include "services/RewardDispatch.h"
#include "ui/MusicManagerScript.h"

using namespace menu_test;

namespace {

const std::string kRow1 = kMenuPanel + "/Row1/";
const std::string kRow2 = kMenuPanel + "/Row2/";
const std::string kCover = "AdsInappManager/LenghtyLoadingPanel";

}  // namespace

TEST(MainMenu, StartsTheSongOwnsTheFirstLionAndShowsTheSavedCoins) {
    MenuWorld w;
    w.Enter({{"Coins", 1234}});
    // Only coins were saved beforehand, so the first lion's ownership comes from the menu's own
    // start.
    EXPECT_EQ(w.Pref("lion0"), 1001);
    EXPECT_TRUE(MusicManagerScript::instance->audioMgr->isPlaying());
    EXPECT_EQ(w.h.Text(kCanvas + "Coins/Value"), "1234");
    // HalfShown gives an empty string when no panel is caught partway through appearing or
    // leaving.
    EXPECT_EQ(w.HalfShown(), "");
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
}

TEST(MainMenu, EscAsksBeforeQuittingAndNoComesBackThroughTheLoadingCover) {
    MenuWorld w;
    w.Enter();
    // The result tells whether something took the back button; without that there is no dialog to
    // wait for.
    ASSERT_TRUE(engine::PressBackButton(w.h.world()));
    w.Wait(1.0f);
    ASSERT_TRUE(w.Active(kCanvas + "ExitPanel"));
    w.Press(kCanvas + "ExitPanel/Box/No");
    EXPECT_TRUE(w.Active(kCover));
    // Stops just short of the six seconds, so a cover that ends early is caught. The polling below
    // then allows up to 8 more seconds and goes on as soon as the dialog has gone.
    w.Wait(5.8f);
    EXPECT_TRUE(w.Active(kCanvas + "ExitPanel")) << "the cover stays 6 s";
    EXPECT_TRUE(w.h.StepUntil([&] { return !w.Active(kCanvas + "ExitPanel"); }, 8.0f));
    EXPECT_FALSE(w.Active(kCover));
    w.Wait(1.0f);
    EXPECT_EQ(w.HalfShown(), "");
    // The second way to the dialog, by its button. It also shows that the main panel takes presses
    // again after No.
    w.Press(kRow2 + "Exit");
    w.Wait(1.0f);
    w.Press(kCanvas + "ExitPanel/Box/Yes");
    w.h.StepFrames(2);
    EXPECT_EQ(w.h.SceneName(), "Quit");
}

TEST(MainMenu, BackFromTheModePanelBringsTheMainPanelBackWhole) {
    MenuWorld w;
    w.Enter();
    w.OpenMode();
    EXPECT_FALSE(w.Active(kMenuPanel));
    w.Press(kModePanel + "/Footer/Back");
    w.Wait(1.0f);
    EXPECT_TRUE(w.Active(kMenuPanel));
    EXPECT_FALSE(w.Active(kModePanel));
    EXPECT_EQ(w.HalfShown(), "");
    // Being active is not enough: the panel could be on with its contents still hidden, so a real
    // press on Play is the proof.
    EXPECT_EQ(w.h.Press(kMenuPanel + "/Play"), "") << "the main panel came back empty";
}

TEST(MainMenu, RateUsFillsTheTappedStarsAndThanksThePlayer) {
    MenuWorld w;
    w.Enter();
    w.Press(kRow1 + "RateUs");
    w.Wait(1.5f);
    const std::string stars = kCanvas + "RateUsPanel/Box/Stars/Star";
    // The Rate button stays hidden until a star is chosen, so an empty rating cannot be sent.
    EXPECT_FALSE(w.Active(kCanvas + "RateUsPanel/Box/Rate"));
    w.Press(stars + "3");
    // Tapping star 3 must fill 1, 2 and 3 and leave 4 and 5 empty, so all five pictures are
    // checked.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(w.h.Find(stars + std::to_string(i))->GetComponent<engine::ui::Image>()->sprite,
                  i <= 3 ? "star" : "star_empty")
            << i;
    // The tap must stop the stars' animation.
    EXPECT_FALSE(w.menu().StarAnimator->IsEnabled());
    w.Press(kCanvas + "RateUsPanel/Box/Rate");
    EXPECT_FALSE(w.Active(kCanvas + "RateUsPanel"));
    EXPECT_TRUE(w.Active("PopUpManager/Dialog"));
    // Opening again empties stars 3 to 5 and restarts the animation.
    w.Press("PopUpManager/Dialog/Box/OK");
    w.Wait(1.0f);
    w.Press(kRow1 + "RateUs");
    w.Wait(1.5f);
    EXPECT_EQ(w.h.Find(stars + "3")->GetComponent<engine::ui::Image>()->sprite, "star_empty");
    EXPECT_TRUE(w.menu().StarAnimator->IsEnabled());
}

TEST(MainMenu, EachHundredCoinRewardPaysOnceAndShowsItsPopUp) {
    // The word "shop" is a marker and not a path: that case first opens the shop and then takes
    // the button inside it. It is wrapped in a string so that both list entries have one type.
    for (const std::string& button : {kRow1 + "FreeCoins", std::string("shop")}) {
        SCOPED_TRACE(button);
        MenuWorld w;
        w.Enter({{"Coins", 5}});
        std::string watch = button;
        if (button == "shop") {
            w.Press(kRow1 + "Shop");
            ASSERT_TRUE(w.WaitFor(kShop));
            w.Wait(1.0f);
            watch = kShop + "/Box/FreeCoins/Watch";
        }
        // Two rounds from 5 coins give 105 and then 205. Paying twice for one advertisement would
        // give 205 already in the first round, and an offer that works a single time would fail in
        // the second.
        for (int round = 1; round <= 2; ++round) {
            w.Press(watch);
            ASSERT_TRUE(w.WatchRewarded());
            EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "You're Rewarded 100 Coins");
            EXPECT_EQ(w.Pref("Coins"), 5 + 100 * round);
            // Closed before the next round, which presses the same button again.
            w.ClosePopUp();
        }
        // The total on screen is compared after both rounds, so the display must have followed the
        // saved value.
        EXPECT_EQ(w.h.Text(kCanvas + "Coins/Value"), "205");
        w.h.Shutdown();
    }
}

TEST(MainMenu, TheMenusRewardRowsAreConnected) {
    MenuWorld w;
    w.Enter();
    for (const char* key :
         {"MenuRewarded100Coins", "UnlockLevelsAd", "PlayLevelsAd", "MazeUnlockLevelsAd",
          "MazePlayLevelsAd", "ModeRewarded", "watch_ad_lion_trial"})
        EXPECT_TRUE(services::RewardDispatch::IsConnected(key)) << key;
    // Outside the menu a menu reward is skipped, not a crash.
    w.h.LoadScene("MainGameCareer");
    // The row is still connected, so the dispatch reports true, yet no level may be unlocked.
    // Taking the reward and acting on it are two separate things here.
    EXPECT_TRUE(services::RewardDispatch::Dispatch("UnlockLevelsAd", 3));
    EXPECT_EQ(w.Pref("LevelUnlocked"), 0);
}

TEST(MainMenu, TheShopReturnsToThePanelItWasOpenedFrom) {
    struct Case {
        const char* name;
        // Each case carries its own steps, because the panels lie at different depths. The steps
        // end with the press that opens the shop; the loop does the rest in the same way for every
        // case.
        std::function<void(MenuWorld&)> reach;  // to the panel, then the opener pressed
        // A control on the expected panel and not the panel itself, so that pressing it proves the
        // panel can be used again.
        std::string restored;                   // the panel shown again after the shop
    };
    const std::vector<Case> cases = {
        {"main panel", [](MenuWorld& w) { w.Press(kRow1 + "Shop"); }, kMenuPanel + "/Play"},
        {"mode panel",
         [](MenuWorld& w) {
             w.OpenMode();
             w.Press(kModePanel + "/Footer/Shop");
         },
         kModePanel + "/Modes/CareerMode"},
        {"career levels",
         [](MenuWorld& w) {
             // OpenLevels takes 0 for the career levels and 1 for the maze levels.
             w.OpenLevels(0);
             w.Press(kLevelPanel + "/Footer/Shop");
         },
         kLevelPanel + "/Footer/Next"},
        {"maze levels",
         [](MenuWorld& w) {
             w.OpenLevels(1);
             w.Press(kMazePanel + "/Footer/Shop");
         },
         kMazePanel + "/Footer/Next"},
        {"lions",
         [](MenuWorld& w) {
             w.OpenLions();
             w.Press(kLionPanel + "/Footer/Shop");
         },
         kLionPanel + "/Actions/Play"},
        {"not enough coins",
         [](MenuWorld& w) {
             // The shop is opened here from the dialog on top of the lions, and the way back is
             // checked with a button of the lion panel and not of the dialog.
             w.OpenLions();
             w.Press(kLionPanel + "/Roster/Lion6");
             w.Press(kLionPanel + "/Actions/Buy");
             w.Wait(1.0f);
             w.Press(kCanvas + "NotEnoughCoinsPanel/Box/Shop");
         },
         kLionPanel + "/Roster/Lion1"},
        {"trophies",
         [](MenuWorld& w) {
             w.Press(kRow1 + "Achievements");
             w.Wait(1.5f);
             w.Press(kCanvas + "AchievementPanel/Box/Shop");
         },
         kCanvas + "AchievementPanel/Box/Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        // A fresh world with the same saved progress for each case, so no case inherits a panel
        // from the one before.
        w.Enter({{"MazeLevelUnlocked", 2}, {"LevelUnlocked", 5}, {"showpopup", 1}});
        c.reach(w);
        ASSERT_TRUE(w.WaitFor(kShop, 5.0f));
        w.Wait(1.0f);
        w.Press(kShop + "/Box/Back");
        // Leaving the shop may take a while, so the test polls for up to 16 seconds and goes on
        // once the shop is off.
        EXPECT_TRUE(w.h.StepUntil([&] { return !w.Active(kShop); }, 16.0f));
        w.Wait(1.0f);
        EXPECT_EQ(w.h.Press(c.restored), "");
        EXPECT_EQ(w.HalfShown(), "");
    }
}

TEST(MainMenu, TwoFingersBlockEveryGuardedButton) {
    struct Case {
        std::string button;
        std::string staysClosed;
    };
    // Each opener is paired with the panel it would bring up, which must still be closed two
    // seconds after the press.
    const std::vector<Case> cases = {
        {kMenuPanel + "/Play", kModePanel},
        {kRow1 + "Shop", kShop},
        {kRow1 + "Achievements", kCanvas + "AchievementPanel"},
        {kRow1 + "RateUs", kCanvas + "RateUsPanel"},
        {kRow1 + "FreeCoins", "AdsInappManager/LoadingAdPanel"},
        {kRow2 + "Settings", "Settings/SettingsPanel"},
        {kRow2 + "Exit", kCanvas + "ExitPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MenuWorld w;
        w.Enter();
        // Set after the menu is up and before the press, so the second finger is the one
        // difference from an ordinary press.
        w.h.SetTouches(2);
        w.Press(c.button);
        w.Wait(2.0f);
        EXPECT_FALSE(w.Active(c.staysClosed));
        // The main panel must also stay: a guard placed too late could hide it without opening the
        // next one.
        EXPECT_TRUE(w.Active(kMenuPanel + "/Play"));
        // No press may have opened a web page either, which a check of the panels would not show.
        EXPECT_TRUE(engine::CurrentEngine().device.openedUrls.empty());
    }
    // Inside the panels: a level and the way back.
    MenuWorld w;
    w.Enter();
    w.OpenLevels(0);
    // The fingers go down after the level panel is open, because Play on the way there is itself
    // guarded.
    w.h.SetTouches(2);
    w.Press(kLevelPanel + "/Grid/Level2");
    w.Press(kLevelPanel + "/Footer/Back");
    w.Wait(5.0f);
    EXPECT_TRUE(w.Active(kLevelPanel));
    // The two presses must change nothing: the panel is still there, no level was unlocked and no
    // rewarded advertisement was shown.
    EXPECT_EQ(w.Pref("LevelUnlocked"), 0);
    EXPECT_FALSE(sdk::AdsStandIn().ShownAd(sdk::AdFormat::Rewarded));
}

TEST(MainMenu, SettingsOpenAndCloseBringTheMainPanelBack) {
    MenuWorld w;
    w.Enter();
    w.Press(kRow2 + "Settings");
    w.Wait(1.0f);
    ASSERT_TRUE(w.Active("Settings/SettingsPanel"));
    EXPECT_TRUE(engine::PressBackButton(w.h.world()));  // Esc closes it, no advertisement
    w.Wait(1.0f);
    EXPECT_FALSE(w.Active("Settings/SettingsPanel"));
    // Closing with Esc skips the loading cover that No in the exit dialog brings up.
    EXPECT_FALSE(w.Active(kCover));
    EXPECT_EQ(w.HalfShown(), "");
    EXPECT_EQ(w.h.Press(kMenuPanel + "/Play"), "");
}

TEST(MainMenu, ArrowsMoveAVisibleFocusAndEnterPressesIt) {
    MenuWorld w;
    w.Enter();
    auto* focus = w.h.world().FindObjectOfType<MenuFocus>();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(w.Active("MenuFocus/Frame"));
    // Holds the key for one frame and lets go for another. Without the frame in between, the four
    // presses of left below could look like one key held down.
    auto key = [&](const char* name) {
        w.h.engine().input.SetKey(name, true);
        w.h.StepFrames(1);
        w.h.engine().input.SetKey(name, false);
        w.h.StepFrames(1);
    };
    key("down");
    // Must not be null from here on, as the lines below read the focused object's path.
    ASSERT_NE(focus->focused(), nullptr);
    EXPECT_TRUE(w.Active("MenuFocus/Frame"));
    // The first key takes PLAY, down reaches the first row, left moves along it and past its
    // end up to the calendar's button; right and up come back to PLAY.
    EXPECT_EQ(focus->focused()->Path(), kMenuPanel + "/Play");
    key("down");
    // Checks the row and not the button, so the test does not fix where in the row the focus
    // lands.
    EXPECT_EQ(focus->focused()->parent()->Path(), kMenuPanel + "/Row1");
    // Four steps are enough to run along the row and on to the calendar's button; the fifth,
    // below, shows that the focus stops there and does not wrap round.
    for (int i = 0; i < 4; ++i) key("left");
    EXPECT_EQ(focus->focused()->Path(), kMenuPanel + "/DailyReward");
    key("left");  // past the left end it stays
    EXPECT_EQ(focus->focused()->Path(), kMenuPanel + "/DailyReward");
    key("right");
    key("right");
    EXPECT_EQ(focus->focused()->Path(), kRow1 + "FreeCoins");
    key("up");
    EXPECT_EQ(focus->focused()->Path(), kMenuPanel + "/Play");
    // Play is pressed by the keyboard alone, and the mode panel must open as it does after a tap.
    key("return");
    EXPECT_TRUE(w.WaitFor(kModePanel));
    // The focus never rests on a button that has gone.
    EXPECT_FALSE(w.Active("MenuFocus/Frame"));
}
