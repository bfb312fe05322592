// Mode and level selection: the locks and faces the counters give, the locked-mode alerts,
// the unlock and play-once advertisements, and the ways back that select the highest level.
#include <gtest/gtest.h>

#include <vector>

#include "menu/MenuWorld.h"
#include "platform/ui/Image.h"

using namespace menu_test;

namespace {

// The states a level button can show, read from the colour of its image alone. Current has no
// colour of its own here: FaceOf gives it for a colour that is none of the other three.
enum class Face { Done, Current, Locked, Unavailable };

// Which of a button's three child markers are active. They are read apart from the face because a
// level can carry several at once: the level just past the counter shows both its lock and the
// unlock badge.
struct Badges {
    bool unlock, playOnce, lock;
};

// Compares colours exactly, so it relies on the three sprites of the menu having different
// colours; if two were equal, the earlier test would win. The path must name an existing button
// with an Image.
Face FaceOf(MenuWorld& w, const std::string& button) {
    const glm::vec4 color = w.h.Find(button)->GetComponent<engine::ui::Image>()->color;
    if (color == w.menu().UnlockSprits.color) return Face::Done;
    if (color == w.menu().lockSprits.color) return Face::Locked;
    if (color == w.menu().unavailableSprit.color) return Face::Unavailable;
    return Face::Current;  // the current level's face, or the selected one on it
}

// The result is filled by position and all three fields are bool, so the order here has to follow
// the order in Badges; a swap would still compile.
Badges BadgesOf(MenuWorld& w, const std::string& button) {
    auto on = [&](const char* badge) { return w.h.Find(button + badge)->activeSelf(); };
    return {on("/UnlockBadge"), on("/PlayOnceBadge"), on("/Lock")};
}

// Levels are counted from 0 in the code and the saved keys but from 1 in the object names: level 3
// of the career panel is ".../Grid/Level4".
std::string Button(const std::string& panel, int level) {
    return panel + "/Grid/Level" + std::to_string(level + 1);
}

// Here unlocked is the index of the highest playable level, not a number of levels. With unlocked
// 3, levels 0 to 2 are done, 3 is current, 4 is locked with the unlock badge, and 5 onwards are
// locked with the play-once badge.
void ExpectGrid(MenuWorld& w, const std::string& panel, int levels, int unlocked) {
    for (int a = 0; a < levels; ++a) {
        SCOPED_TRACE("level index " + std::to_string(a));
        const std::string button = Button(panel, a);
        const Badges b = BadgesOf(w, button);
        const Face face = FaceOf(w, button);
        // Reasons exist for the career grid only. The panel is tested first, so the maze grid
        // never indexes the vector; for the career grid it needs an entry for each level checked.
        const bool unavailable = panel == kLevelPanel && !w.menu().levelUnavailable[a].empty();
        // Being unavailable replaces only the done and current faces. Past the counter such a
        // level still looks locked.
        if (unavailable && a <= unlocked) {
            EXPECT_EQ(face, Face::Unavailable);
        } else if (a < unlocked) {
            EXPECT_EQ(face, Face::Done);
        } else if (a == unlocked) {
            EXPECT_EQ(face, Face::Current);
        } else {
            EXPECT_EQ(face, Face::Locked);
            EXPECT_TRUE(b.lock);
        }
        // At most one level offers the unlock. With the counter on the last level, 19 of 0 to 19,
        // no index equals 20 and no badge is expected.
        EXPECT_EQ(b.unlock, a == unlocked + 1);
        const bool playOffered = a > unlocked + 1 && !unavailable;
        EXPECT_EQ(b.playOnce, panel == kLevelPanel ? playOffered : a > unlocked + 1);
        if (a <= unlocked) {
            EXPECT_FALSE(b.lock || b.unlock || b.playOnce);
        }
    }
}

}  // namespace

TEST(MenuSelection, CountersGiveTheFacesBadgesAndModeLocks) {
    struct Case {
        int career, maze;
        bool mazeOpen, freeOpen;
    };
    // Counters 2 and 3 lie on either side of the step that opens a mode: counter 3 means levels 0
    // to 3, the four levels the alerts ask for. 19 and 9 are the last indices of the two grids.
    for (const Case c : {Case{0, 0, false, false}, Case{3, 3, true, true}, Case{4, 4, true, true},
                         Case{19, 9, true, true}, Case{2, 2, false, false}}) {
        SCOPED_TRACE("career " + std::to_string(c.career) + ", maze " + std::to_string(c.maze));
        MenuWorld w;
        // A showpopup of 1 means the maze announcement has already been made, so its pop-up does
        // not come up in the cases that open the mode.
        w.Enter({{"LevelUnlocked", c.career},
                 {"MazeLevelUnlocked", c.maze},
                 {"showpopup", 1},
                 {"showpop", 1}});
        ExpectGrid(w, kLevelPanel, 20, c.career);
        ExpectGrid(w, kMazePanel, 10, c.maze);
        EXPECT_EQ(w.h.Find(kModePanel + "/Modes/MazeMode/Lock")->activeSelf(), !c.mazeOpen);
        EXPECT_EQ(w.h.Find(kModePanel + "/Modes/FreeMode/Lock")->activeSelf(), !c.freeOpen);
        EXPECT_FALSE(w.h.Find(kModePanel + "/Modes/CareerMode/Lock")->activeSelf());
    }
}

TEST(MenuSelection, TheFirstRefreshThatSeesAModeOpenAnnouncesItOnce) {
    MenuWorld w;
    w.Enter({{"LevelUnlocked", 3}});
    EXPECT_TRUE(w.Active(kPopUp));
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "YOU HAVE UNLOCKED THE MAZE MODE");
    EXPECT_EQ(w.Pref("showpopup"), 1);
    // Closed before the menu loads again, so that an active pop-up afterwards could only be a
    // second announcement.
    w.ClosePopUp();
    w.Enter();
    EXPECT_FALSE(w.Active(kPopUp));
}

TEST(MenuSelection, ALockedModeShowsItsAlertAndStillSavesTheMode) {
    struct Case {
        const char* button;
        int mode;
        const char* alert;
    };
    for (const Case c : {Case{"MazeMode", 1, "UNLOCK 4 LEVELS OF CAREER MODE TO UNLOCK THIS MODE"},
                         Case{"FreeMode", 2, "UNLOCK 4 LEVELS OF MAZE MODE TO UNLOCK THIS MODE"}}) {
        SCOPED_TRACE(c.button);
        MenuWorld w;
        // Both counters stand one short of the 3 that opens a mode.
        w.Enter({{"LevelUnlocked", 2}, {"MazeLevelUnlocked", 2}});
        w.OpenMode();
        w.Press(kModePanel + "/Modes/" + c.button);
        EXPECT_TRUE(w.Active(kCanvas + "AlertPopup"));
        EXPECT_EQ(w.h.Text(kCanvas + "AlertPopup/Box/Message"), c.alert);
        EXPECT_EQ(w.Pref("CurrentMode"), c.mode);
        // Time for a panel change that would come late; without it the check below could pass too
        // early.
        w.Wait(4.0f);
        EXPECT_TRUE(w.Active(kModePanel)) << "a locked mode leads nowhere";
    }
}

TEST(MenuSelection, TheModeAdvertisementOpensTheChosenMode) {
    MenuWorld w;
    w.Enter();
    w.OpenMode();
    w.Press(kModePanel + "/Modes/MazeMode");
    // Press fails the test if the harness does not accept it, so the alert first gets time to come
    // in.
    w.Wait(0.5f);
    w.Press(kCanvas + "AlertPopup/Box/WatchAd");
    ASSERT_TRUE(w.WatchRewarded());
    // The test never raises the career counter: the mode opens through this key, which the reward
    // saves.
    EXPECT_EQ(w.Pref("MazeModeFormRewarded"), 1001);
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "YOU HAVE UNLOCKED THE MAZE MODE");
    EXPECT_FALSE(w.h.Find(kModePanel + "/Modes/MazeMode/Lock")->activeSelf());
    w.ClosePopUp();
    w.Press(kModePanel + "/Modes/MazeMode");
    EXPECT_TRUE(w.WaitFor(kMazePanel));
}

TEST(MenuSelection, TheUnlockAdvertisementRaisesTheCounterToTheGrantedLevel) {
    MenuWorld w;
    w.Enter({{"LevelUnlocked", 0}});
    w.OpenLevels(0);
    EXPECT_EQ(w.Pref("LevelSelected"), 0);
    // Level 1 is the one just past counter 0, so pressing it leads to the unlock advertisement,
    // not the play-once one.
    w.Press(Button(kLevelPanel, 1));
    EXPECT_FALSE(w.Active(kLevelPanel + "/Footer/Next"));
    ASSERT_TRUE(w.WatchRewarded());
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "YOU HAVE UNLOCKED A NEW LEVEL.");
    EXPECT_EQ(w.Pref("LevelUnlocked"), 1);
    EXPECT_EQ(w.Pref("LevelSelected"), 0) << "the unlocked level is not selected";
    w.ClosePopUp();
    ExpectGrid(w, kLevelPanel, 20, 1);
    // A grant naming a level past the last never goes past it, and never takes one back.
    w.menu().WatchAdToUnlock(40);
    EXPECT_EQ(w.Pref("LevelUnlocked"), 19);
    w.menu().WatchAdToUnlock(3);
    EXPECT_EQ(w.Pref("LevelUnlocked"), 19);
    // The maze grid has ten levels, so a grant of 12 stops at index 9.
    w.menu().MazeWatchAdToUnlock(12);
    EXPECT_EQ(w.Pref("MazeLevelUnlocked"), 9);
}

TEST(MenuSelection, PlayOnceSelectsTheLevelOpensTheLionsOnceAndKeepsItLocked) {
    MenuWorld w;
    w.Enter({{"LevelUnlocked", 0}});
    w.OpenLevels(0);
    // Level 3 is more than one past counter 0 and therefore offers play once. It becomes the
    // selected level while the counter stays at 0.
    w.Press(Button(kLevelPanel, 3));
    ASSERT_TRUE(w.WatchRewarded());
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "NEW LEVEL ALERT! PLAY ONCE");
    EXPECT_EQ(w.Pref("LevelSelected"), 3);
    EXPECT_EQ(w.Pref("LevelUnlocked"), 0);
    w.Wait(5.0f);
    EXPECT_FALSE(w.Active(kLionPanel)) << "the pop-up holds the way until it is closed";
    w.ClosePopUp();
    ASSERT_TRUE(w.WaitFor(kLionPanel));
    // One way to the lions, not two: nothing hides the panel again afterwards.
    w.Wait(8.0f);
    EXPECT_TRUE(w.Active(kLionPanel));
    // HalfShown returns the path of an object whose tween stopped midway, so a failure here names
    // it.
    EXPECT_EQ(w.HalfShown(), "");
}

TEST(MenuSelection, TheWaysBackSelectTheHighestPlayableLevels) {
    MenuWorld w;
    w.Enter({{"LevelUnlocked", 3}, {"MazeLevelUnlocked", 3}, {"showpopup", 1}, {"showpop", 1}});
    w.OpenLevels(1);
    EXPECT_EQ(w.Pref("MazeLevelSelected"), 3);
    w.Press(Button(kMazePanel, 1));
    EXPECT_EQ(w.Pref("MazeLevelSelected"), 1);
    // A career selection that is deliberately not the highest. The way back from the lions must
    // put both modes' selections right, although this run went through the maze grid.
    w.h.prefs().SetInt("LevelSelected", 0);
    w.Press(kMazePanel + "/Footer/Next");
    ASSERT_TRUE(w.WaitFor(kLionPanel));
    w.Wait(8.0f);
    w.Press(kLionPanel + "/Footer/Back");
    ASSERT_TRUE(w.WaitFor(kMazePanel));
    EXPECT_EQ(w.Pref("MazeLevelSelected"), 3);
    EXPECT_EQ(w.Pref("LevelSelected"), 3);
    EXPECT_TRUE(w.Active(kMazePanel + "/Footer/Next"));
    w.Wait(2.0f);
    // Back again to the mode panel, whose cards come back in full.
    w.Press(kMazePanel + "/Footer/Back");
    ASSERT_TRUE(w.WaitFor(kModePanel));
    w.Wait(1.0f);
    EXPECT_EQ(w.HalfShown(), "");
    // Calls the harness directly to get its answer: an empty string means the card accepted the
    // press.
    EXPECT_EQ(w.h.Press(kModePanel + "/Modes/CareerMode"), "");
}

TEST(MenuSelection, AnUnavailableLevelSaysWhyAndIsNeverSelected) {
    MenuWorld w;
    w.Enter({{"LevelUnlocked", 2}});
    MainMenuManager& menu = w.menu();
    // One reason for each career level, an empty one meaning the level can be played. They are set
    // before the grid opens, so that its buttons show them.
    menu.levelUnavailable.assign(20, "");
    // Level 1 lies below counter 2 and level 5 beyond it, so the test covers a level that would be
    // playable and one that would offer play once.
    menu.levelUnavailable[1] = "its level file is broken.";
    menu.levelUnavailable[5] = "its level file is missing.";
    w.OpenLevels(0);
    EXPECT_TRUE(w.Active(Button(kLevelPanel, 1) + "/Unavailable"));
    EXPECT_FALSE(w.Active(Button(kLevelPanel, 5) + "/PlayOnceBadge")) << "no ad for nothing";
    w.Press(Button(kLevelPanel, 1));
    EXPECT_EQ(w.h.Text(kCanvas + "AlertPopup/Box/Message"),
              "LEVEL 2 IS UNAVAILABLE: its level file is broken.");
    EXPECT_EQ(w.Pref("LevelSelected"), 2);
    EXPECT_FALSE(w.Active(kLevelPanel + "/Footer/Next"));
    w.Wait(0.5f);
    // The first alert is closed so that the one found at the end must come from the second press.
    w.Press(kCanvas + "AlertPopup/Box/Close");
    w.Wait(1.0f);
    w.Press(Button(kLevelPanel, 5));
    EXPECT_FALSE(sdk::AdsStandIn().ShownAd(sdk::AdFormat::Rewarded));
    EXPECT_TRUE(w.Active(kCanvas + "AlertPopup"));
}
