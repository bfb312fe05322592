// The scripting of the real career levels: the opening cutscene and its skip, the tutorials
// of level indices 0 and 2, and the auto-attack with its markers and chase.
#include <gtest/gtest.h>

#include "career/AutoAttackMarker.h"
#include "career/CareerOpening.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "career/TutorialScpt.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Image.h"
#include "support/WorldHarness.h"

using testing_support::WorldHarness;

namespace {

constexpr const char* kAuto = "Canvas/MainGameUI/AutoAttackButton";

// Loads a career level and leaves its opening running, so a test can watch the cutscene or call
// StartPlaying to get past it. The constructor saves the level, the auto-attack uses and the
// tutorial mark before the load, which makes a later visit as easy to set up as a first one. Its
// callback holds this object's address, so it must not be moved.
struct Play {
    WorldHarness h;
    int completeLoads = 0;

    explicit Play(int level, int autoAttackUses = 2, int levelTutorialDone = 0) {
        h.RegisterScene("LevelCompleteScene", [this](engine::World&) { ++completeLoads; });
        h.RegisterScene("LevelFailScene", [](engine::World&) {});
        h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        h.prefs().SetInt("LevelSelected", level);
        h.prefs().SetInt("first_time", 1);
        h.prefs().SetInt("AutoAttack", autoAttackUses);
        h.prefs().SetInt("Level", levelTutorialDone);
        // No interstitial between the objective and the play: these tests are about the play.
        engine::sdk::AdsStandIn().outcomes[engine::sdk::AdFormat::Interstitial].fill = false;
        // A fatal assertion cannot be used in a constructor, so a failed load is recorded and the
        // construction goes on.
        EXPECT_TRUE(h.LoadScene("MainGameCareer"));
        h.StepFrames(3);
    }
    GameManager& gm() { return *GameManager::instance.Get(); }
    LevelManager_CareerMode& level() { return *gm().lvlManger.Get(); }
    // Skips the opening, closes the objective and its advertisement.
    void StartPlaying() {
        career_test::SkipOpeningCutScene(h);
        EXPECT_EQ(h.Press("Canvas/ObjectivePanel/Box/CloseButton"), "");
        // The HUD appears some time after the objective closes. The result of the wait is not
        // checked here; a test notices a missing HUD at its first press.
        h.StepUntil([this] { return h.Active("Canvas/MainGameUI"); }, 8.0f);
    }
    // Indices count from 0 in both places: level 2, step 1 gives "Canvas/Tutorials/Level2Step1".
    std::string TutorialStep(int levelIndex, int step) {
        return "Canvas/Tutorials/Level" + std::to_string(levelIndex) + "Step" +
               std::to_string(step);
    }
    // Skips slots whose object is gone, so a position in the result is not a slot number and the
    // size counts the markers that still exist. Ask again after anything that adds or removes
    // markers.
    std::vector<AutoAttackMarker*> Markers() {
        std::vector<AutoAttackMarker*> out;
        for (const auto& slot : gm().AutoAttackers)
            if (auto* o = slot.Get())
                if (auto* m = o->GetComponent<AutoAttackMarker>()) out.push_back(m);
        return out;
    }
};

}  // namespace

TEST(CareerScriptPlay, TheOpeningShowsEveryTargetThenOpensTheObjective) {
    Play p(5);
    EXPECT_FALSE(p.h.Active("Canvas/ObjectivePanel"));
    p.h.StepSeconds(0.5f);
    EXPECT_TRUE(p.h.Active("Levels/Level 5/StartCutScene"));
    EXPECT_FALSE(p.h.Active("Canvas/MainGameUI"));
    EXPECT_FALSE(p.h.Active("Player")) << "the cutscene lion stands in for it";
    // Together with the first half second this comes to about 7 s, inside the closing fade; the
    // 0.6 s that follow outlast it.
    p.h.StepSeconds(0.5f + 6.0f);  // the actor's cue, three shots of 2 s
    EXPECT_FALSE(p.h.Active("Canvas/ObjectivePanel")) << "the 0.5 s fade first";
    p.h.StepSeconds(0.6f);
    EXPECT_TRUE(p.h.Active("Canvas/ObjectivePanel"));
    EXPECT_EQ(p.h.Text("Canvas/ObjectivePanel/Box/Message"), "Hunt only 3 Ibex");
    EXPECT_FALSE(p.h.Active("Levels/Level 5/StartCutScene"));
    EXPECT_TRUE(p.h.Active("Player"));
    // The index goes up as the opening ends, so 1 means that it ended exactly once.
    EXPECT_EQ(p.level().ShowMessageIndex, 1);
}

TEST(CareerScriptPlay, ACutsceneSkippedAtAnyShotEndsOnce) {
    // 1.5, 3.5 and 5.5 lie one shot length of 2 s apart and so fall in three different shots; 0.3
    // comes before the first shot and 6.6 close to the end. Calling the manager directly also
    // works while the consent form still covers the button.
    for (float at : {0.3f, 1.5f, 3.5f, 5.5f, 6.6f}) {
        Play p(5);
        p.h.StepSeconds(at);
        // Skip pressed twice, and the shots then run out as well.
        p.gm().SkipCutScene();
        p.gm().SkipCutScene();
        // Longer than the whole opening, so a shot or fade left scheduled after the skip would end
        // it a second time and raise the index to 2.
        p.h.StepSeconds(8.0f);
        EXPECT_EQ(p.level().ShowMessageIndex, 1) << "skipped at " << at;
        EXPECT_TRUE(p.h.Active("Canvas/ObjectivePanel")) << "skipped at " << at;
        EXPECT_FALSE(p.h.Active("Levels/Level 5/StartCutScene")) << "skipped at " << at;
        EXPECT_FALSE(p.h.Active(career_test::kSkipButton)) << "skipped at " << at;
    }
}

TEST(CareerScriptPlay, TheFirstLevelsTutorialWalksStepByStepWithNextOnly) {
    Play p(0);
    p.StartPlaying();
    const int panels = static_cast<int>(p.level().Tutorialscpt->Tutorials.size());
    ASSERT_EQ(panels, 8);
    EXPECT_EQ(p.h.prefs().GetInt("FirstTime"), 1);
    ASSERT_EQ(p.gm().OtherButtons.size(), 5u) << "the special moves";
    // The special moves are visible for steps 4 to 6 alone, and the first button is checked for
    // the group. Time stays frozen throughout, yet Next must still work; after step 7 the clock
    // runs again and the buttons are back.
    for (int step = 0; step < panels; ++step) {
        EXPECT_TRUE(p.h.Active(p.TutorialStep(0, step))) << step;
        EXPECT_EQ(engine::gameTime().timeScale, 0.0f) << "frozen at " << step;
        EXPECT_EQ(p.gm().OtherButtons[0]->activeSelf(), step >= 4 && step <= 6) << step;
        EXPECT_EQ(p.h.Press(p.TutorialStep(0, step) + "/Next"), "") << step;
        p.h.StepFrames(1);
    }
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
    for (const auto& button : p.gm().OtherButtons) EXPECT_TRUE(button->activeSelf());
    for (const auto& button : p.gm().SpecialButtons) EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(p.h.Active(p.TutorialStep(0, panels - 1)));
    EXPECT_EQ(p.h.prefs().GetInt("Level"), 0) << "only level index 2 marks its tutorial done";
}

TEST(CareerScriptPlay, TheThirdLevelsTutorialTeachesTheAutoAttackOnce) {
    {
        // The inner block ends the first play before the second is built, since both would share
        // the static manager.
        Play p(2);
        p.StartPlaying();
        EXPECT_TRUE(p.h.Active(p.TutorialStep(2, 0)));
        // Step 0 moves on through the real button, not through Next, and the press costs a real
        // use: 2 becomes 1.
        EXPECT_EQ(p.h.Press(kAuto), "") << "the button is not under the panel";
        EXPECT_EQ(p.h.prefs().GetInt("AutoAttack"), 1);
        EXPECT_TRUE(p.h.Active(p.TutorialStep(2, 1)));
        ASSERT_EQ(p.Markers().size(), 1u);
        p.h.StepFrames(2);
        // Choosing the marker is what completes step 1. Its path is asked of the object because
        // markers are created during play.
        EXPECT_EQ(p.h.Press(p.Markers()[0]->gameObject().Path()), "");
        EXPECT_TRUE(p.h.Active(p.TutorialStep(2, 2)));
        EXPECT_FALSE(p.gm().StopAutoAttackbtn->activeSelf()) << "no stop on this level";
        EXPECT_EQ(p.h.Press(p.TutorialStep(2, 2) + "/Next"), "");
        EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
        EXPECT_EQ(p.h.prefs().GetInt("Level"), 1);
    }
    Play again(2, 2, 1);  // a later play: "Level" 1 as the first one saved it
    again.StartPlaying();
    EXPECT_FALSE(again.h.Active(again.TutorialStep(2, 0))) << "completed once: never again";
    EXPECT_EQ(engine::gameTime().timeScale, 1.0f);
}

// One use is followed through three presses: the first spends it (1 to 0) and puts the markers up,
// the second takes them down for free, and the third finds no use left and asks for the
// advertisement. Only interstitials were left unfilled by the constructor, so a rewarded one can
// still show.
TEST(CareerScriptPlay, AutoAttackUsesMarkersAndTheAdvertisementWhenNoneLeft) {
    Play p(5, 1);
    p.StartPlaying();
    ASSERT_EQ(p.h.Press(kAuto), "");
    EXPECT_EQ(p.h.prefs().GetInt("AutoAttack"), 0);
    EXPECT_TRUE(p.gm().IsAutoAttackMarkerActivated);
    EXPECT_EQ(p.Markers().size(), 4u) << "one per required ibex";
    EXPECT_TRUE(p.h.Active("Canvas/MainGameUI/AutoAttackSelect"));
    ASSERT_EQ(p.h.Press(kAuto), "");
    EXPECT_FALSE(p.gm().IsAutoAttackMarkerActivated);
    EXPECT_EQ(p.h.prefs().GetInt("AutoAttack"), 0) << "taking them down costs nothing";
    ASSERT_EQ(p.h.Press(kAuto), "");
    ASSERT_TRUE(p.h.StepUntil([&p] { return p.h.Active("AdFullScreen/rewarded"); }, 10.0f))
        << "no use left: a rewarded advertisement";
}

TEST(CareerScriptPlay, NothingToMarkSpendsNoUseAndADeadTargetsMarkerStartsNothing) {
    Play p(5, 2);
    p.StartPlaying();
    ASSERT_EQ(p.h.Press(kAuto), "");
    ASSERT_EQ(p.Markers().size(), 4u);
    AutoAttackMarker* marker = p.Markers()[0];
    // The plain pointer is of no use once the marker is destroyed; the Ref turns false then and
    // can still be tested.
    engine::Ref<engine::GameObject> markerObject(&marker->gameObject());
    auto* prey = marker->Target->GetComponent<engine::AnimalController>();
    prey->TakeDamage(1000.0f);
    p.h.StepFrames(2);
    EXPECT_FALSE(marker->uiElementImg->IsEnabled()) << "hidden while the markers are up";
    // Called directly because the image is disabled by now; the attack itself has to check that
    // the target is alive.
    marker->GoToAttack();
    EXPECT_FALSE(p.gm().IsAutoAttackActivated) << "a dead target starts no chase";
    ASSERT_EQ(p.h.Press(kAuto), "");  // markers down
    p.h.StepFrames(2);
    EXPECT_FALSE(markerObject) << "gone once the markers are down";
    // Taking the markers down removes the dead prey's one alone; the three for living prey stay
    // for the next use.
    EXPECT_EQ(p.Markers().size(), 3u);

    // Every required prey dead: a press marks nothing and spends nothing.
    for (auto* record : p.h.world().FindObjectsOfType<EnemyDetails>())
        if (record->EnemyName == "Ibex" && record->IsEnemyAlive)
            record->gameObject().GetComponent<engine::AnimalController>()->TakeDamage(1000.0f);
    // Only two frames pass, well short of the second after which a won level loads its result, so
    // the button can still be pressed.
    p.h.StepFrames(2);
    // Of the 2 uses the first press spent one and taking the markers down spent none; this press
    // must leave the count as it is.
    const int uses = p.h.prefs().GetInt("AutoAttack");
    ASSERT_EQ(p.h.Press(kAuto), "");
    EXPECT_EQ(p.h.prefs().GetInt("AutoAttack"), uses);
    EXPECT_FALSE(p.gm().IsAutoAttackMarkerActivated);
}

TEST(CareerScriptPlay, AChaseByTheLionsOwnBodyEndsInAKill) {
    Play p(0);
    p.StartPlaying();
    // One call for each of the eight panels. Stopping earlier would leave time frozen, and the
    // chase could not move.
    for (int i = 0; i < 8; ++i) p.gm().GoToNextTutorial();  // the tutorial, read
    ASSERT_EQ(p.h.Press(kAuto), "");
    ASSERT_EQ(p.Markers().size(), 1u);
    p.h.StepFrames(2);
    ASSERT_EQ(p.h.Press(p.Markers()[0]->gameObject().Path()), "");
    NewPlayerController& lion = *p.gm().playercontroller.Get();
    EXPECT_TRUE(lion.LionAIObject->activeSelf());
    EXPECT_TRUE(lion.Auto_AttackCamera->activeSelf());
    EXPECT_FALSE(p.gm().followCamera->gameObject().activeSelf());
    EXPECT_TRUE(p.gm().StopAutoAttackbtn->activeSelf());
    const glm::vec3 start = p.gm().Player->transform().position();
    // Held backwards for the whole chase: if the player's input still counted, it would pull
    // against the double.
    p.h.engine().input.SetAxis("Vertical", -1.0f);  // ignored while the double drives
    EnemyDetails* deer = p.h.Find("Levels/Level 0/Animals/Deer")->GetComponent<EnemyDetails>();
    ASSERT_TRUE(p.h.StepUntil([deer] { return !deer->IsEnemyAlive; }, 40.0f));
    // Measured on the player's own object: the chase has to carry it along, not just move the
    // double.
    EXPECT_GT(glm::distance(p.gm().Player->transform().position(), start), 5.0f);
    EXPECT_FALSE(lion.LionAIObject->activeSelf()) << "the kill gives the lion back";
    EXPECT_TRUE(p.gm().followCamera->gameObject().activeSelf());
    EXPECT_TRUE(p.h.StepUntil([&p] { return p.completeLoads > 0; }, 5.0f));
}

// Place turns a projected point in pixels into a position in UI units and says whether to show the
// marker. A point behind the camera or off the screen is hidden; one on the screen is moved inward
// until the whole 120 by 120 marker fits, which keeps its centre at least 60 from each edge.
TEST(CareerScriptPlay, AMarkerKeepsToTheScreenAndHidesOffIt) {
    const glm::vec2 wide{1920, 1080};
    const engine::ui::Rect wideArea{{0, 0}, {1920, 1080}};
    // A portrait window: the reference frame fits its width, the screen area reaches above
    // and below it (as the window lays the UI out).
    const glm::vec2 tall{720, 1280};
    const engine::ui::Rect tallArea{{0, -1166.67f}, {1920, 2246.67f}};
    const glm::vec2 size{120, 120};
    struct Case {
        glm::vec2 screen;
        engine::ui::Rect area;
        glm::vec3 projected;
        bool shown;
        glm::vec2 placed;
    };
    // In the wide window a pixel is one unit, so (10, 1075) becomes (60, 1080 - 60). In the tall
    // one 1920 / 720 makes a pixel 2.667 units: y 100 gives 266.67, counted from the bottom of the
    // area, and y 1275 gives 3400, which is held at 3413.33 - 60 = 3353.33.
    const Case cases[] = {
        {wide, wideArea, {960, 540, 10}, true, {960, 540}},
        {wide, wideArea, {960, 540, -10}, false, {}},        // behind the camera
        {wide, wideArea, {2000, 540, 10}, false, {}},        // beyond the right edge
        {wide, wideArea, {10, 1075, 10}, true, {60, 1020}},  // at the corner: pushed in
        // below the reference frame of a portrait window, still over its prey
        {tall, tallArea, {360, 100, 10}, true, {960, 266.67f}},
        {tall, tallArea, {360, 1275, 10}, true, {960, 3353.33f}},  // at its top: pushed in
    };
    for (const Case& c : cases) {
        glm::vec2 placed{-1.0f};
        EXPECT_EQ(AutoAttackMarker::Place(c.projected, c.screen, c.area, size, placed), c.shown);
        // A hidden marker has no position to compare. The tolerance of 0.05 absorbs the rounded
        // fractions in the table.
        if (c.shown) {
            EXPECT_NEAR(placed.x, c.placed.x, 0.05f);
            EXPECT_NEAR(placed.y, c.placed.y, 0.05f);
        }
    }
}
