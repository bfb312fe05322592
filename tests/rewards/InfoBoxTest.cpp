// The info box: its first-run defaults, the tabs, the strength upgrade and its price, hunt
// milestones claimed once each, hunts counted from deaths, and the player's choice.
#include <gtest/gtest.h>

#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "menu/MenuWorld.h"
#include "platform/ui/Button.h"
#include "rewards/InfoBox.h"
#include "services/HuntRecord.h"

using namespace menu_test;

namespace {

const std::string kTabs = "InfoBox/Panel/Box/Tabs/";
const std::string kDialog = "PopUpManager/Dialog/Box/";

// Reads the instance on each call, so a test can go on using it after a scene change. A box must
// already exist, since the result is dereferenced at once.
InfoBox& Info() {
    return *InfoBox::instance.Get();
}

// Returns an empty text while the dialog is closed, so a test can expect "no message" and isn't
// misled by wording left from an earlier one.
std::string Heading(MenuWorld& w) {
    return w.Active("PopUpManager/Dialog") ? w.h.Text(kDialog + "Heading") : "";
}

// Finds the animal whose name begins the milestone's: "Deer5" gives the path
// "Achievements/List/Deer/Deer5/" plus the child. A name that fits no animal gives an empty path.
std::string Milestone(const std::string& name, const std::string& child) {
    for (const char* animal : services::hunt_record::HuntedAnimals())
        if (name.rfind(animal, 0) == 0)
            return kTabs + "Achievements/List/" + animal + "/" + name + "/" + child;
    return "";
}

}  // namespace

TEST(InfoBox, FirstRunWritesItsDefaultsOnceAndLaterRunsKeepThePlayersValues) {
    MenuWorld w;
    // Checked before any call to Enter, so the defaults must already be written by the time the
    // world is built.
    EXPECT_EQ(w.Pref("GameSetting002"), 1122);
    EXPECT_EQ(w.h.prefs().GetFloat("Sensitivity"), 30.0f);
    EXPECT_EQ(w.h.prefs().GetFloat("PlayerPower"), 2.0f);
    for (const char* key : {"Task1", "Task15", "CurrentPlayer", "Deer", "Zebra1", "Rhino50"})
        EXPECT_TRUE(w.h.prefs().HasKey(key)) << key;
    EXPECT_FALSE(w.h.prefs().HasKey("Deer5"));
    EXPECT_FALSE(w.Active("InfoBox/Panel"));

    // 7 differs from the default of 2, so a second writing of the defaults would show.
    w.h.prefs().SetFloat("PlayerPower", 7.0f);
    w.Enter();
    EXPECT_EQ(w.h.prefs().GetFloat("PlayerPower"), 7.0f) << "the defaults are written once";
    EXPECT_EQ(w.h.world().FindObjectsOfType<InfoBox>().size(), 1u) << "a later copy goes";

    // Opened from the main panel on its settings tab; the tab buttons switch tabs.
    w.Press(kMenuPanel + "/Info");
    EXPECT_TRUE(w.Active(kTabs + "Setting"));
    w.Press("InfoBox/Panel/Box/AnimalsTab");
    EXPECT_FALSE(w.Active(kTabs + "Setting"));
    w.Press(kTabs + "Animals/Animal10");
    // rfind with position 0 tests for a beginning, so the rest of the text may change freely.
    EXPECT_EQ(w.h.Text(kTabs + "Animals/View/Text").rfind("Deer are the hoofed", 0), 0u);
    w.Press("InfoBox/Panel/Box/Close");
    EXPECT_FALSE(w.Active("InfoBox/Panel"));
}

TEST(InfoBox, TheStrengthUpgradeCostsFiftyCoinsUpToItsCeiling) {
    // The rows sit on the edges: 49 coins are one short, 50 leave exactly 0, and from 9 the
    // upgrade reaches the ceiling of 10 and hides the offer. At 10 nothing is charged and no
    // dialog opens.
    struct Case {
        int coins;
        float power;
        int coinsAfter;
        float powerAfter;
        std::string heading;
        bool offerShown;
    } cases[] = {
        {49, 2.0f, 49, 2.0f, "Insufficient Coins", true},
        {50, 2.0f, 0, 3.0f, "Congratulations", true},
        {60, 9.0f, 10, 10.0f, "Congratulations", false},
        {60, 10.0f, 60, 10.0f, "", false},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        w.Enter({{"Coins", c.coins}});
        // Strength is saved as a float, so it can't go in with the whole-number keys given to
        // Enter. It is set before the panel opens, which has to show or hide the offer by it.
        w.h.prefs().SetFloat("PlayerPower", c.power);
        // Clears the test's own pending change. Otherwise the HasUnsavedChanges check at the end
        // would fail in the rows where the upgrade writes nothing.
        w.h.prefs().Save();
        Info().EnablePanel(true);
        // At full strength the offer is hidden; a call changes nothing either.
        if (c.power < 10.0f)
            w.Press(kTabs + "Setting/AddStrength");
        else
            Info().ButtonMethods("AddPower");
        EXPECT_EQ(w.Pref("Coins"), c.coinsAfter) << c.coins << " " << c.power;
        EXPECT_EQ(w.h.prefs().GetFloat("PlayerPower"), c.powerAfter);
        EXPECT_EQ(Heading(w), c.heading);
        EXPECT_EQ(w.h.Find(kTabs + "Setting/AddStrength")->activeSelf(), c.offerShown);
        EXPECT_FALSE(w.h.prefs().HasUnsavedChanges());
    }
}

TEST(InfoBox, HuntMilestonesUnlockFromCountedDeathsAndPayOnceEach) {
    MenuWorld w;
    w.Enter({{"Coins", 0}});
    // Four hunts leave Deer5 one short, so both the locked state and the step that opens it can be
    // seen.
    for (int k = 0; k < 4; ++k) services::hunt_record::CountHunt("Deer");
    services::hunt_record::CountHunt("Hunter");  // not an animal of the milestones
    services::hunt_record::CountHunt("Crocodile");
    EXPECT_EQ(w.Pref("Deer"), 4);
    EXPECT_FALSE(w.h.prefs().HasUnsavedChanges()) << "each hunt is saved at once";
    Info().EnablePanel(true);
    Info().InfoButtons("Achievements");
    EXPECT_EQ(w.h.Text(Milestone("Deer5", "Value")), "4/5");
    EXPECT_TRUE(w.Active(Milestone("Deer5", "Button/Lock")));
    Info().ClaimReward("Deer5");
    EXPECT_EQ(w.Pref("Coins"), 0) << "4 of 5 stays locked";

    w.Press(Milestone("Crocodile1", "Button"));
    // The milestones here pay the number in their price: Crocodile1 gives 2, and Deer5 later adds
    // 5 to make 7.
    EXPECT_EQ(w.Pref("Coins"), 2);
    EXPECT_EQ(w.h.Text(kDialog + "Message"), "You have claimed 2 in your account.");
    w.Press(kDialog + "OK");
    services::hunt_record::CountHunt("Deer");
    Info().InfoButtons("Achievements");
    w.Press(Milestone("Deer5", "Button"));
    EXPECT_EQ(w.Pref("Coins"), 7);
    EXPECT_EQ(w.Pref("Deer5"), 1);
    // Claimed once: the button is off and a call pays nothing, across a restart too.
    EXPECT_FALSE(
        w.h.Find(Milestone("Deer5", "Button"))->GetComponent<engine::ui::Button>()->interactable);
    w.Enter();
    Info().ClaimReward("Deer5");
    Info().ClaimReward("Crocodile1");
    Info().ClaimReward("Deer1");
    // Deer1 was open from the first hunt but not claimed until now, so it adds 1 to the 7. The two
    // repeated claims add nothing, although the hunt counts still reach their goals.
    EXPECT_EQ(w.Pref("Coins"), 8) << "only the unclaimed Deer1 pays";
}

TEST(InfoBox, ThePlayerChangesOnlyInTheMenu) {
    MenuWorld w;
    w.Enter();
    Info().PlayerSelection(2);
    EXPECT_EQ(w.Pref("CurrentPlayer"), 2);
    // An empty scene is enough: the box outlives the change of scene, and it is being outside the
    // menu that makes it refuse.
    w.h.RegisterScene("Hunt", [](engine::World&) {});
    w.h.LoadScene("Hunt");
    Info().PlayerSelection(4);
    EXPECT_EQ(w.Pref("CurrentPlayer"), 2);
    EXPECT_EQ(Heading(w), "Request Denied");
}

TEST(InfoBox, APreyDeathInPlayCountsAndThePausePanelOpensTheBoxThatRefusesAPlayerChange) {
    testing_support::WorldHarness h;
    // This test uses the bare harness and the real career scene, since the death has to pass
    // through the game's own GameManager.
    h.prefs().SetInt("CurrentMode", 0);
    h.prefs().SetInt("LevelSelected", 0);
    ASSERT_TRUE(h.LoadScene("MainGameCareer"));
    h.StepFrames(3);
    EnemyDetails* prey = nullptr;
    // The loop keeps the last living animal that the milestones know. Hunters and other enemies
    // are passed over because their deaths would not be counted.
    for (auto* e : h.world().FindObjectsOfType<EnemyDetails>())
        if (services::hunt_record::IsHuntedAnimal(e->EnemyName) && e->IsEnemyAlive) prey = e;
    ASSERT_NE(prey, nullptr);
    const std::string animal = prey->EnemyName;

    // Paused first: this one death wins the level, and a won level takes no pause.
    GameManager::instance->PausedLevl();
    // The pause panel must be open and the loading overlay gone, so that the press on Info further
    // down meets an uncovered panel.
    ASSERT_TRUE(h.StepUntil(
        [&] {
            return h.Active("Canvas/PausePanel") && !h.Active("AdsInappManager/LoadingAdPanel");
        },
        15.0f));
    GameManager::instance->EnemyOnDeath(prey);
    GameManager::instance->EnemyOnDeath(prey);  // one death counts once
    // The count starts at 0 in a new store, so 1 shows that the first call was counted and the
    // repeat was not.
    EXPECT_EQ(h.prefs().GetInt(animal), 1) << animal;
    ASSERT_EQ(h.Press("Canvas/PausePanel/Box/Info"), "");
    EXPECT_TRUE(h.Active("InfoBox/Panel"));
    Info().PlayerSelection(3);
    // The box opens from the pause panel, but choosing player 3 leaves the saved choice at 0 and
    // brings up the refusal.
    EXPECT_EQ(h.prefs().GetInt("CurrentPlayer"), 0);
    EXPECT_EQ(h.Text(kDialog + "Heading"), "Request Denied");
}
