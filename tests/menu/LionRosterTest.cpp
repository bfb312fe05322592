// The lion roster: the first lion always owned, buying at and below the price, the stats of
// the lion on show, the trial through an advertisement, the data file, and damaged saves.
#include <gtest/gtest.h>

#include <fstream>

#include "career/GameManager.h"
#include "maze/GameManager_MazeMode.h"
#include "menu/LionSelectionController.h"
#include "menu/LionStage.h"
#include "menu/MenuWorld.h"
#include "menu/busGarage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace menu_test;

namespace {

const std::string kCard = kLionPanel + "/Card";
const std::string kActions = kLionPanel + "/Actions";

// Matches by substring and stops at the first captured line that holds the part, so a test gives a
// fragment of a message and does not depend on its full wording.
bool Logged(const test::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// Reads the instance anew on each call, so a test that builds one MenuWorld after another gets the
// controller of the world that is up now. It dereferences without a check: the menu must have been
// entered first.
LionSelectionController& Roster() {
    return *LionSelectionController::instance.Get();
}

}  // namespace

TEST(LionRoster, OpensOnTheOwnedFirstLionAndShowsALockedOneForSale) {
    MenuWorld w;
    w.Enter();
    // Enter was given no saved values here, so the menu itself must have written 1001, the value
    // that marks a lion as owned.
    EXPECT_EQ(w.Pref("lion0"), 1001);
    w.OpenLions();
    EXPECT_EQ(w.h.Text(kCard + "/Name"), "TAWNY");
    EXPECT_TRUE(w.Active(kActions + "/Play"));
    // Joined with "or", so the check fails if even one of the three selling controls is on show
    // for an owned lion.
    EXPECT_FALSE(w.Active(kActions + "/Buy") || w.Active(kActions + "/Try") ||
                 w.Active(kCard + "/PriceTag"));
    EXPECT_NEAR(Roster().busPower->fillAmount, Roster().lions[0].power, 1e-4f);
    // The roster's buttons count from 1, while the lions and their saved keys count from 0: button
    // Lion3 is lions[2], with the price 2500.
    w.Press(kLionPanel + "/Roster/Lion3");
    EXPECT_EQ(w.h.Text(kCard + "/Name"), "SHADOW");
    EXPECT_EQ(w.h.Text(kCard + "/PriceTag/Price"), "2500");
    EXPECT_TRUE(w.Active(kActions + "/Buy") && w.Active(kActions + "/Try"));
    EXPECT_FALSE(w.Active(kActions + "/Play")) << "a locked lion cannot be played";
    // The bars grow from empty to the lion's values over five seconds.
    EXPECT_LT(Roster().busjump->fillAmount, 0.05f);
    // Half of the five seconds, so a bar that grows steadily stands at half its final value. The
    // 0.03 allowed leaves room for the frames already spent since the press.
    w.Wait(2.5f);
    EXPECT_NEAR(Roster().busjump->fillAmount, Roster().lions[2].maxspeed * 0.5f, 0.03f);
    w.Wait(3.0f);
    // By now 5.5 seconds have passed, more than the growth takes, so the bar must have stopped at
    // the lion's value and not run past it.
    EXPECT_FLOAT_EQ(Roster().busjump->fillAmount, Roster().lions[2].maxspeed);
    // The arrows flip through the lions with the same card.
    w.Press(kLionPanel + "/Right");
    EXPECT_EQ(w.h.Text(kCard + "/Name"), "FROST");
}

TEST(LionRoster, BuyingTakesThePriceAndOwnsTheLionInOneSavedStep) {
    struct Case {
        const char* name;
        int coins;
        bool ownedBefore;
        int coinsAfter;
        bool notEnoughShown;
    };
    // The second lion costs 1000. With 1000 coins the sale goes through and leaves 0; with 999
    // nothing is taken and the dialog opens; with the lion owned already, 5000 coins stay 5000.
    for (const Case c : {Case{"exactly the price", 1000, false, 0, false},
                         Case{"one coin short", 999, false, 999, true},
                         Case{"owned already", 5000, true, 5000, false}}) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        // The saved value is 1001 for an owned lion and 0 for a locked one; both are in place
        // before the menu starts.
        w.Enter({{"Coins", c.coins}, {"lion1", c.ownedBefore ? 1001 : 0}});
        w.OpenLions();
        w.Press(kLionPanel + "/Roster/Lion2");
        if (c.ownedBefore) {
            EXPECT_FALSE(w.Active(kActions + "/Buy"));
            // The Buy button is hidden for an owned lion, so the method is called directly. A
            // second charge would show as 4000 coins in place of 5000.
            Roster().BuyLion();  // a press that slipped through changes nothing
        } else {
            w.Press(kActions + "/Buy");
        }
        w.h.StepFrames(2);
        EXPECT_EQ(w.Pref("Coins"), c.coinsAfter);
        // This works for all three cases: 1000 coins have just bought the lion, 999 leave it
        // locked at 0, and the case with 5000 began with the lion owned.
        EXPECT_EQ(w.Pref("lion1"), c.coins >= 1000 ? 1001 : 0);
        EXPECT_EQ(w.Active(kCanvas + "NotEnoughCoinsPanel"), c.notEnoughShown);
        // The refused buy ends here, since the checks below describe a lion that the player owns.
        if (c.notEnoughShown) continue;
        EXPECT_EQ(w.h.Text(kCanvas + "Coins/Value"), std::to_string(c.coinsAfter));
        // The panel shows the lion just bought, ready to play.
        EXPECT_EQ(w.h.Text(kCard + "/Name"), "EMBER");
        EXPECT_TRUE(w.Active(kActions + "/Play"));
        EXPECT_FALSE(w.Active(kActions + "/Buy"));
        w.h.Shutdown();  // what a new run reads
    }
}

TEST(LionRoster, NotEnoughCoinsClosesBackToTheLionsOrLeadsToTheShop) {
    MenuWorld w;
    w.Enter({{"Coins", 10}});
    w.OpenLions();
    // The sixth lion costs 12000, far above the 10 coins saved, so Buy must lead to the dialog.
    w.Press(kLionPanel + "/Roster/Lion6");
    w.Press(kActions + "/Buy");
    w.Wait(1.0f);
    w.Press(kCanvas + "NotEnoughCoinsPanel/Box/Close");
    w.Wait(1.0f);
    EXPECT_FALSE(w.Active(kCanvas + "NotEnoughCoinsPanel"));
    EXPECT_EQ(w.HalfShown(), "");
    // Pressing Buy a second time shows that closing the dialog left the lion panel usable; an
    // empty string from the harness's Press stands for a press that worked. It also opens the
    // dialog again for the way to the shop.
    EXPECT_EQ(w.h.Press(kActions + "/Buy"), "");
    w.Wait(1.0f);
    w.Press(kCanvas + "NotEnoughCoinsPanel/Box/Shop");
    EXPECT_TRUE(w.WaitFor(kShop, 3.0f));
}

TEST(LionRoster, TheTrialPlaysTheLockedLionOnceAndNextGivesLionZeroBack) {
    MenuWorld w;
    w.Enter();
    w.OpenLions();
    w.Press(kLionPanel + "/Roster/Lion4");
    w.Press(kActions + "/Try");
    // An assertion that ends the test, because everything below depends on the reward having been
    // given.
    ASSERT_TRUE(w.WatchRewarded());
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "YOU GET A FREE TRIAL OF LION..!!");
    // Button Lion4 is index 3. The trial selects that lion and raises the flag triallionreset, but
    // leaves its ownership value alone, so the loan can be undone without touching what the player
    // owns.
    EXPECT_EQ(w.Pref("CurrentLions"), 3);
    EXPECT_EQ(w.Pref("triallionreset"), 1);
    EXPECT_EQ(w.Pref("lion3"), 0) << "the lion stays locked";
    w.ClosePopUp();
    EXPECT_TRUE(w.h.StepUntil([&] { return w.h.SceneName() == "MainGameCareer"; }, 3.0f));
    // A won level's Next gives the lent lion back.
    w.h.prefs().SetInt("LevelSelected", 0);
    // The completion scene is loaded directly, so the test needs no level to be played through.
    // The trial's saved values carry over from the scene before.
    w.h.LoadScene("LevelCompleteScene");
    ASSERT_TRUE(w.WaitFor("Canvas/CompletePanel", 10.0f));
    w.Press("Canvas/CompletePanel/Next");
    // The saved values are read 6.5 seconds after the press, so the test does not ask for the
    // reset in the very frame of the press.
    w.Wait(6.5f);
    EXPECT_EQ(w.Pref("CurrentLions"), 0);
    EXPECT_EQ(w.Pref("triallionreset"), 0);
}

TEST(LionRoster, DamagedSavedValuesGiveASaneMenuAndAreRepaired) {
    // Created before the world, so that messages written while the menu starts are captured too.
    test::LogCapture log;
    MenuWorld w;
    // Each number lies outside what the menu accepts: -40 coins become 0, level 57 becomes 19,
    // maze level -3 becomes 0, ownership 7 is neither 0 nor 1001 and becomes 0, and lion 9 does
    // not exist among six, so the choice falls back to 0.
    w.Enter({{"Coins", -40},
             {"LevelUnlocked", 57},
             {"MazeLevelUnlocked", -3},
             {"lion2", 7},
             {"CurrentLions", 9},
             {"showpopup", 1},
             {"showpop", 1}});
    EXPECT_EQ(w.h.Text(kCanvas + "Coins/Value"), "0");
    EXPECT_EQ(w.Pref("Coins"), 0);
    EXPECT_EQ(w.Pref("LevelUnlocked"), 19);
    EXPECT_EQ(w.Pref("MazeLevelUnlocked"), 0);
    EXPECT_EQ(w.Pref("lion2"), 0);
    EXPECT_EQ(w.Pref("CurrentLions"), 0);
    // The message must name both the key and the bad number, because the repaired value no longer
    // tells what was saved.
    EXPECT_TRUE(Logged(log, "\"LevelUnlocked\" was 57"));
    // Changed while the menu is running, so this concerns the display and not the repair at the
    // start. Two billion still fits a 32-bit int; the text stops at nine digits.
    w.h.prefs().SetInt("Coins", 2'000'000'000);
    w.Wait(0.1f);
    EXPECT_EQ(w.h.Text(kCanvas + "Coins/Value"), "999999999");
}

TEST(LionRoster, TheDataFileGivesSixLionsAndABrokenOneTheBuiltInRoster) {
    const std::vector<busGarage> lions = LoadLionRoster();
    // Ends the test on a wrong count, since the lines below index the vector up to 5.
    ASSERT_EQ(lions.size(), 6u);
    const int prices[] = {0, 1000, 2500, 5000, 8000, 12000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lions[i].busprice, prices[i]);
    EXPECT_EQ(lions[0].headingtextlion, "TAWNY");
    EXPECT_EQ(lions[5].headingtextlion, "SOVEREIGN");

    test::TempDir dir;
    const auto file = dir / "lions.json";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is loaded below. Its one lion has power 3, outside 0 to 1.
    std::ofstream(file) << R"({"lions": [{"name": "ONE", "price": 0, "power": 3, "jump": 0.5,
                            "skin": 0}]})";
    // Starts after the good file was loaded, so a message found below comes from the broken one.
    test::LogCapture log;
    // The broken file lists one lion, so a size of 6 shows that the whole file was turned down and
    // the built-in roster taken instead of a mix of the two.
    EXPECT_EQ(LoadLionRoster(file).size(), 6u);
    EXPECT_TRUE(Logged(log, "power: must be 0 to 1"));
}

TEST(LionRoster, PlayWearsTheCoatTheRosterShows) {
    std::vector<int> skins;
    for (const busGarage& lion : LoadLionRoster()) skins.push_back(lion.skin);
    {
        // Lives in its own block so that the career world is gone before the maze harness is
        // built.
        testing_support::WorldHarness h;
        h.prefs().SetInt("LevelSelected", 0);
        ASSERT_TRUE(h.LoadScene("MainGameCareer"));
        ASSERT_TRUE(GameManager::instance);
        // Compares whole vectors: a missing coat, an extra one or two in swapped places all fail.
        EXPECT_EQ(GameManager::instance->LionMaterial, skins) << "career";
    }
    testing_support::WorldHarness h;
    h.prefs().SetInt("MazeLevelSelected", 0);
    ASSERT_TRUE(h.LoadScene("MazeModeGame"));
    const auto dressers = h.world().FindObjectsOfType<GameManager_MazeMode>();
    ASSERT_EQ(dressers.size(), 1u);
    EXPECT_EQ(dressers[0]->LionMaterial, skins) << "maze";
}

// The lion on show is a posed model in its coat, in a little world of its own that is on only
// while the lion panel is; it stands inside the panel's stage whatever the window's shape.
TEST(LionRoster, TheLionOnShowStandsOnTheStageInItsCoatAndAttacksWhenChosen) {
    MenuWorld w;
    w.Enter();
    EXPECT_FALSE(w.Active("LionStageWorld"));
    EXPECT_TRUE(w.Active(kCanvas + "Background"));
    w.OpenLions();
    // Models are named from 0 and roster buttons from 1, so the button Lion3 below brings up the
    // model Lion2.
    EXPECT_TRUE(w.Active("LionStageWorld/Turntable/Lion0"));
    EXPECT_FALSE(w.Active(kCanvas + "Background")) << "the painted sky would hide the lion";

    w.Press(kLionPanel + "/Roster/Lion3");
    engine::GameObject* shown = w.h.Find("LionStageWorld/Turntable/Lion2");
    ASSERT_TRUE(shown && shown->activeInHierarchy());
    EXPECT_FALSE(w.Active("LionStageWorld/Turntable/Lion0"));
    EXPECT_EQ(shown->GetComponent<engine::MeshRenderer>()->materialIndex, Roster().lions[2].skin);
    // The attack flag must be up within two frames of the choice and down again after a further
    // 1.2 seconds, so the lion attacks once and does not repeat.
    w.h.StepFrames(2);
    EXPECT_TRUE(shown->GetComponent<engine::Animator>()->GetBool("isattack"));
    w.Wait(1.2f);
    EXPECT_FALSE(shown->GetComponent<engine::Animator>()->GetBool("isattack"));

    struct Shape {
        const char* name;
        engine::ui::Rect area;
    };
    // Areas in the units of the 1920 by 1080 design. The tall one keeps the width and adds 1166.7
    // below and above: 1920 / 3413.4 is 9:16. The broad one keeps the height and adds 300 on each
    // side: 2520 / 1080 is 21:9.
    const Shape shapes[] = {
        {"16:9", {{0.0f, 0.0f}, {1920.0f, 1080.0f}}},
        {"9:16", {{0.0f, -1166.7f}, {1920.0f, 2246.7f}}},
        {"21:9", {{-300.0f, 0.0f}, {2220.0f, 1080.0f}}},
    };
    for (const Shape& shape : shapes) {
        engine::ui::SetScreenArea(shape.area);
        w.h.StepFrames(2);
        const engine::ui::Rect stage = engine::ui::WorldRectOf(*w.h.Find(kLionPanel + "/Stage"));
        const auto* lens = w.h.Find("LionStageWorld/StageCamera")->GetComponent<engine::Camera>();
        const glm::vec3 feet = shown->transform().position();
        const glm::vec2 size = shape.area.size();
        // Aims 0.7 above the model's position, so the body is tested and not the ground under it.
        const glm::vec3 onScreen = lens->WorldToScreenPoint(feet + glm::vec3(0, 0.7f, 0), size);
        // The camera's point counts from the corner of the area, while the stage's rectangle uses
        // design units, so the corner is added. In the tall window a point at height 1500 becomes
        // 1500 - 1166.7 = 333.3.
        const glm::vec2 at = glm::vec2(onScreen) + shape.area.min;
        // A positive depth means in front of the camera; a point behind it could still project to
        // a place inside the stage.
        EXPECT_GT(onScreen.z, 0.0f) << shape.name;
        EXPECT_TRUE(at.x > stage.min.x && at.x < stage.max.x && at.y > stage.min.y &&
                    at.y < stage.max.y)
            << shape.name << ": the lion stands at " << at.x << ", " << at.y;
    }
    // The screen area is set through a free function and not on this world, so it is put back
    // before the test goes on.
    engine::ui::SetScreenArea({});

    w.Press(kLionPanel + "/Footer/Back");
    ASSERT_TRUE(w.WaitFor(kLevelPanel, 20.0f));
    EXPECT_FALSE(w.Active("LionStageWorld"));
    EXPECT_TRUE(w.Active(kCanvas + "Background"));
}

// The arrows under the stage: they wrap round, the card and controls are the lion's on show,
// the roster follows (so a buy concerns that lion), and the stage turns the new lion face on.
TEST(LionRoster, TheCarouselFlipsRoundAndShowsTheLionOnShow) {
    struct Case {
        const char* name;
        int from;
        bool forward;
        int to;
        const char* heading;
        bool left, right;
    };
    // The last two columns say which arrows show at the lion arrived at: no left arrow at lion 0,
    // no right arrow at lion 5, both in between.
    const Case cases[] = {
        {"back from the first wraps", 0, false, 5, "SOVEREIGN", true, false},
        {"on from the last wraps", 5, true, 0, "TAWNY", false, true},
        {"on in the middle", 2, true, 3, "FROST", true, true},
        {"back to the first", 1, false, 0, "TAWNY", false, true},
        {"on to the last", 4, true, 5, "SOVEREIGN", true, false},
    };
    MenuWorld w;
    // Makes lion 3 owned besides the first, so the cases arrive at owned and locked lions alike.
    w.Enter({{"lion3", 1001}});
    w.OpenLions();
    auto* stage = w.h.world().FindObjectsOfType<LionStage>().at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Press(kLionPanel + "/Roster/Lion" + std::to_string(c.from + 1));
        w.Wait(3.0f);  // the turntable has turned away from the camera
        // Called directly, because at either end the arrow that would wrap is hidden and cannot be
        // pressed.
        c.forward ? w.menu().lionIncrement() : w.menu().lionDecrement();
        w.h.StepFrames(2);
        EXPECT_EQ(w.menu().lionIndex, c.to);
        EXPECT_EQ(Roster().lionIndex, c.to) << "the roster shows the same lion";
        EXPECT_EQ(w.Active(kLionPanel + "/Left"), c.left);
        EXPECT_EQ(w.Active(kLionPanel + "/Right"), c.right);
        // Checks all six, so a model left on from the lion before is caught as well as a missing
        // one.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.menu().Lions[i]->activeSelf(), i == c.to) << "lion " << i;
        EXPECT_EQ(w.h.Text(kCard + "/Name"), c.heading);
        EXPECT_EQ(w.h.Text(kCard + "/Power/Percent"), Roster().lions[c.to].powertext);
        const bool owned = c.to == 0 || c.to == 3;
        EXPECT_EQ(w.Active(kActions + "/Play"), owned);
        EXPECT_EQ(w.Active(kActions + "/Buy"), !owned);
        EXPECT_EQ(w.Active(kLionPanel + "/Stage/Lock"), !owned);
        EXPECT_EQ(w.Active(kActions + "/Try"), !owned);
        const glm::quat faceOn = glm::quat(glm::radians(glm::vec3(0.0f, stage->firstHeading, 0)));
        // A quaternion and its negative are the same turn, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so 0.99 allows about 16
        // degrees, room for the turning during two frames.
        EXPECT_GT(std::abs(glm::dot(stage->turntable->transform().rotation(), faceOn)), 0.99f);
    }
    // The bars end at the shown lion's numbers; a buy takes that lion's price.
    w.Wait(5.5f);
    // The last case ended on lion 5, and 5.5 seconds outlast the growth of the bars.
    EXPECT_FLOAT_EQ(Roster().busPower->fillAmount, Roster().lions[5].power);
    // Exactly the price of lion 5, so a buy charged for any other lion would leave coins over or
    // fail.
    w.h.prefs().SetInt("Coins", 12000);
    w.Press(kActions + "/Buy");
    EXPECT_EQ(w.Pref("lion5"), 1001);
    EXPECT_EQ(w.Pref("Coins"), 0);
    // Steps to lion 4 and back to 5, so the controls are worked out afresh from the saved
    // ownership.
    w.menu().lionDecrement();
    w.menu().lionIncrement();
    EXPECT_TRUE(w.Active(kActions + "/Play")) << "a lion bought here can be played at once";
    EXPECT_FALSE(w.Active(kActions + "/Buy"));
}
