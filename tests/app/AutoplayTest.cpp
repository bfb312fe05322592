// The autoplay bot's plan and its choices of what to press, from the buttons a screen shows.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayCareer.h"
#include "app/AutoplayEyes.h"
#include "app/AutoplayMazeEyes.h"
#include "app/AutoplayMenu.h"
#include "app/AutoplayPlan.h"
#include "support/TempDir.h"

namespace {

using app::LevelRef;
using app::PlayMode;
using app::SeenButton;

TEST(AutoplayPlan, ParsesLevelsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        LevelRef level;
    };
    const std::vector<Case> cases = {
        {"career:0", true, {PlayMode::Career, 0}},
        {"career:19", true, {PlayMode::Career, 19}},
        {"maze:9", true, {PlayMode::Maze, 9}},
        {"career:20", false, {}},
        {"maze:10", false, {}},
        {"maze:-1", false, {}},
        {"free:0", false, {}},
        {"career", false, {}},
        {"career:", false, {}},
        {"career:3x", false, {}},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto level = app::ParseLevelRef(c.text, why);
        EXPECT_EQ(level.has_value(), c.ok) << c.text;
        if (level) {
            EXPECT_EQ(*level, c.level) << c.text;
        } else {
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
}

TEST(AutoplayPlan, PlaysTheCareerThenTheMazesAndGivesUpAfterThreeTries) {
    app::AutoplayPlan whole(std::nullopt);
    for (int i = 0; i < app::kCareerLevels + app::kMazeLevels - 1; ++i) whole.Won();
    EXPECT_EQ(whole.Current(), (LevelRef{PlayMode::Maze, 9}));
    whole.Won();
    EXPECT_FALSE(whole.Current());

    app::AutoplayPlan fromMaze(LevelRef{PlayMode::Maze, 8});
    EXPECT_TRUE(fromMaze.Lost());
    EXPECT_TRUE(fromMaze.Lost());
    EXPECT_FALSE(fromMaze.Lost());  // the third lost try ends the run
    fromMaze.Won();                 // a won level starts the next with fresh tries
    EXPECT_EQ(fromMaze.Current(), (LevelRef{PlayMode::Maze, 9}));
    EXPECT_EQ(fromMaze.failedTries(), 0);
    fromMaze.Won();
    EXPECT_FALSE(fromMaze.Current());  // a start in the mazes ends with them
}

std::vector<SeenButton> Screen(const std::vector<std::string>& paths) {
    std::vector<SeenButton> buttons;
    for (const std::string& path : paths) buttons.push_back({nullptr, path, ""});
    return buttons;
}

std::string Chosen(const SeenButton* button) {
    return button ? button->path : "(wait)";
}

TEST(AutoplayMenu, OverlaysComeFirstAndARewardedAdIsWatchedToItsEnd) {
    struct Case {
        std::vector<std::string> shown;
        std::string press;
        bool waits;
    };
    const std::vector<Case> cases = {
        {{"Menu/Play", "AdFullScreen/interstitial/Body"}, "(wait)", true},
        {{"Menu/Play", "AdFullScreen/interstitial/Body", "AdFullScreen/interstitial/Close"},
         "AdFullScreen/interstitial/Close",
         false},
        {{"AdFullScreen/rewarded/Body", "AdFullScreen/rewarded/Close"}, "(wait)", true},
        {{"Menu/Play", "PopUp/PopUpPanel/Box/Close"}, "PopUp/PopUpPanel/Box/Close", false},
        {{"M/DailyRewardPanel/Box/Double", "M/DailyRewardPanel/Box/Claim"},
         "M/DailyRewardPanel/Box/Claim",
         false},
        {{"M/AchievementPanel/Row2/Claim", "M/AchievementPanel/Box/Close"},
         "M/AchievementPanel/Row2/Claim",
         false},
        {{"Menu/Play"}, "(wait)", false},
    };
    for (const Case& c : cases) {
        bool waits = false;
        const std::vector<SeenButton> screen = Screen(c.shown);
        EXPECT_EQ(Chosen(app::OverlayChoice(screen, waits)), c.press) << c.shown.back();
        EXPECT_EQ(waits, c.waits) << c.shown.back();
    }
}

TEST(AutoplayMenu, TravelsFromTheMainPanelToTheLevelsPlayButton) {
    const LevelRef maze3{PlayMode::Maze, 2};
    app::MenuPilot pilot;
    pilot.Arrived();
    const auto main = Screen({"C/MenuPanel/Play", "C/MenuPanel/Row1/Achievements"});
    EXPECT_EQ(Chosen(pilot.Choose(main, maze3)), "C/MenuPanel/Row1/Achievements");
    EXPECT_EQ(Chosen(pilot.Choose(Screen({"C/AchievementPanel/Box/Close"}), maze3)),
              "C/AchievementPanel/Box/Close");
    EXPECT_EQ(Chosen(pilot.Choose(main, maze3)), "C/MenuPanel/Play");  // trophies looked at
    EXPECT_EQ(Chosen(pilot.Choose(Screen({"C/ModeSelectPanel/Modes/CareerMode",
                                          "C/ModeSelectPanel/Modes/MazeMode"}),
                                  maze3)),
              "C/ModeSelectPanel/Modes/MazeMode");
    EXPECT_EQ(
        Chosen(pilot.Choose(Screen({"C/AlertPopup/Box/WatchAd", "C/AlertPopup/Box/Close"}), maze3)),
        "C/AlertPopup/Box/WatchAd");  // a locked mode opens through its advertisement
    const auto grid =
        Screen({"C/MazeLevelSelectPanel/Grid/Level1", "C/MazeLevelSelectPanel/Grid/Level3",
                "C/MazeLevelSelectPanel/Footer/Next"});
    EXPECT_EQ(Chosen(pilot.Choose(grid, maze3)), "C/MazeLevelSelectPanel/Grid/Level3");
    EXPECT_EQ(Chosen(pilot.Choose(grid, maze3)), "C/MazeLevelSelectPanel/Footer/Next");
    // The career's grid (where HOME from a career result leads) is left for the modes.
    EXPECT_EQ(
        Chosen(pilot.Choose(
            Screen({"C/LevelSelectPanel/Grid/Level1", "C/LevelSelectPanel/Footer/Back"}), maze3)),
        "C/LevelSelectPanel/Footer/Back");
    EXPECT_EQ(Chosen(pilot.Choose(Screen({"C/LionSelectPanel/Actions/Play"}), maze3)),
              "C/LionSelectPanel/Actions/Play");
}

TEST(AutoplayMenu, ALockedLevelIsPressedAgainOnceItsAdvertisementHasPaid) {
    const LevelRef career2{PlayMode::Career, 1};
    app::MenuPilot pilot;
    const auto locked =
        Screen({"C/LevelSelectPanel/Grid/Level1", "C/LevelSelectPanel/Grid/Level2"});
    EXPECT_EQ(Chosen(pilot.Choose(locked, career2)), "C/LevelSelectPanel/Grid/Level2");
    // no NEXT came: the press played an advertisement; once back, the level is pressed again
    EXPECT_EQ(Chosen(pilot.Choose(locked, career2)), "C/LevelSelectPanel/Grid/Level2");
}

TEST(AutoplayEyes, ReadsCountsAndHoldsFarMarksOnTheMapsRim) {
    EXPECT_EQ(app::NumberIn("3"), 3);
    EXPECT_EQ(app::NumberIn("/ 12"), 12);
    EXPECT_FALSE(app::NumberIn("/ -"));
    const glm::vec3 centre{10.0f, 2.0f, 0.0f};
    const glm::vec3 far = app::OnMapRim(centre, {10.0f, 0.0f, 120.0f}, 60.0f);
    EXPECT_FLOAT_EQ(far.z, 60.0f);  // the bearing stays, the distance is the rim's
    EXPECT_FLOAT_EQ(far.x, 10.0f);
    const glm::vec3 near{12.0f, 0.0f, 5.0f};
    EXPECT_EQ(app::OnMapRim(centre, near, 60.0f), near);
}

// The bot strikes at a prey a short step ahead of the lion's nose; nearer, one beside the nose
// is met too, never one behind or out of reach.
TEST(AutoplayStrike, MeetsAPreyCloseAndAheadOnly) {
    struct Case {
        glm::vec3 prey;
        glm::vec3 facing;
        bool meets;
    };
    const glm::vec3 north{0.0f, 0.0f, 1.0f};
    const Case cases[] = {
        {{0.0f, 0.0f, 2.0f}, north, true},                         // straight ahead
        {{0.0f, 0.0f, 3.5f}, north, false},                        // ahead, out of reach
        {{1.5f, 0.0f, 1.5f}, north, false},                        // 45 degrees off at 2 m
        {{1.0f, 0.0f, 0.3f}, north, true},                         // close beside the nose
        {{0.0f, 0.0f, -1.0f}, north, false},                       // behind
        {{0.2f, 0.0f, -0.2f}, north, true},                        // under the lion's feet
        {{0.0f, 0.0f, 2.0f}, glm::vec3(0.0f, 1.0f, 0.0f), false},  // no heading on the ground
        {{2.0f, 1.5f, 0.0f}, glm::vec3(1.0f, 0.0f, 0.0f), true},   // height does not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::StrikeWouldMeet({0.0f, 0.0f, 0.0f}, c.facing, c.prey), c.meets)
            << c.prey.x << "," << c.prey.z;
}

// A walk passes through a door only where it crosses the doorway the frame spans, whichever
// way the door is turned.
TEST(AutoplayMaze, ARouteCrossesADoorOnlyThroughItsDoorway) {
    app::SeenPiece frame;
    frame.model = "GateFrame";
    frame.size = {3.5f, 2.6f, 0.5f};
    const std::vector<glm::vec3> through{{0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f}};
    const std::vector<glm::vec3> besideIt{{2.5f, 0.0f, -3.0f}, {2.5f, 0.0f, 3.0f}};
    const std::vector<glm::vec3> alongIt{{-3.0f, 0.0f, 1.0f}, {3.0f, 0.0f, 1.0f}};
    const std::vector<glm::vec3> upToIt{
        {0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -0.5f}};
    EXPECT_TRUE(app::RouteCrossesDoor(through, frame));
    EXPECT_FALSE(app::RouteCrossesDoor(besideIt, frame));
    EXPECT_FALSE(app::RouteCrossesDoor(alongIt, frame));
    EXPECT_FALSE(app::RouteCrossesDoor(upToIt, frame));
    EXPECT_FALSE(app::RouteCrossesDoor({}, frame));
    frame.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(app::RouteCrossesDoor({{1.0f, 0.0f, -3.0f}, {1.0f, 0.0f, 3.0f}}, frame));
    EXPECT_TRUE(app::RouteCrossesDoor({{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}, frame));
}

// A bad start is refused before the game runs, with the reason.
TEST(AutoplayCommandLine, RefusesABadStartAndAScriptBeside) {
    struct Case {
        const char* args;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"--autoplay-from career:20", "the career index must be 0 to 19"},
        {"--autoplay-from roam:1", "the mode must be career or maze"},
        {"--autoplay --monkey 5", "--autoplay runs without --script and --monkey"},
    };
    test::TempDir data;
    for (const Case& c : cases) {
        const std::filesystem::path out = data.Path() / "out.txt";
        const std::string command = std::string(SAVANNA_BINARY) + " --headless " + c.args +
                                    " --data-dir '" + data.Path().string() + "' > '" +
                                    out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
        EXPECT_NE(text.str().find(c.says), std::string::npos) << c.args << ": " << text.str();
    }
}

}  // namespace
