// The fight in the real "MainGameCareer": level 9's set-up, the special powers with their
// rewarded refill, the power bar, and the five special moves with theirs.
#include <gtest/gtest.h>

#include "career/CareerPlay.h"

#include "career/CustomInputManager.h"
#include "career/DestructionScpt.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "core/GameMode.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Tween.h"
#include "services/AdsInappManager.h"
#include "services/RewardDispatch.h"

namespace {

struct Play : career_test::CareerPlay {
    using CareerPlay::CareerPlay;
    CustomInputManager& input() { return *gm().gameObject().GetComponent<CustomInputManager>(); }
    NewPlayerController& lion() { return *gm().playercontroller.Get(); }
    // Looks at the object's own switch and not at its parents'. An empty reference counts as
    // inactive, so a false result does not prove that the object exists.
    bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    // Reads a saved count as text. The index counts from zero and follows the prefix, so
    // "SpecialAttack" with 0 reads "SpecialAttack0".
    std::string Key(const char* prefix, int i) {
        return std::to_string(h.prefs().GetInt(engine::IndexedKey(prefix, i)));
    }
    // The stand-in advertisement plays to its end and pays.
    bool WaitForReward(const std::function<bool()>& paid) { return h.StepUntil(paid, 30.0f); }
};

constexpr const char* kMoveButtons[] = {
    "Canvas/MainGameUI/SpecialMove1", "Canvas/MainGameUI/SpecialMove2",
    "Canvas/MainGameUI/SpecialMove3", "Canvas/MainGameUI/SpecialMove4",
    "Canvas/MainGameUI/SpecialMove5"};

// Takes the move's number from 1 to 5, while the button list and Particles are indexed from 0:
// move 3 is kMoveButtons[2].
std::string Count(Play& p, int k) {
    return p.h.Text(std::string(kMoveButtons[k - 1]) + "/Count");
}

}  // namespace

TEST(CombatPlay, LevelNineTakesItsTowerFromTheFirstTaskObjectAndHidesTheAutoAttack) {
    // The number given to Play counts from zero, so 8 is level nine.
    Play p(8);
    LevelManager_CareerMode& level = *p.gm().lvlManger.Get();
    ASSERT_FALSE(level.TaskObjects.empty());
    EXPECT_EQ(level.TaskObjects[0]->name, "Tower");
    // Compares addresses: the manager must hold the very component that sits on the first task
    // object, not an equal one elsewhere.
    EXPECT_EQ(p.gm().TowerDestructionScpt.Get(),
              level.TaskObjects[0]->GetComponent<DestructionScpt>());
    EXPECT_FALSE(level.RequiredAnimals.empty());
    EXPECT_FALSE(p.h.Active("Canvas/MainGameUI/AutoAttackButton"));
    EXPECT_FALSE(p.h.Active("Canvas/MainGameUI/TowerHealth"));
}

TEST(CombatPlay, SpecialPowerUsesCountDownThenAnAdvertisementRefillsThem) {
    Play p(3);
    const std::string label = "Canvas/MainGameUI/SpecialPower2/Count";
    EXPECT_EQ(p.h.Text(label), "2");
    // The button's argument counts from zero and the labels from one, so power 1 shows its uses
    // under SpecialPower2.
    p.gm().SpecialPowerBtn(1);
    EXPECT_EQ(p.h.Text(label), "1");
    p.gm().SpecialPowerBtn(1);
    EXPECT_EQ(p.h.Text(label), "0");
    EXPECT_EQ(p.Key("SpecialAttack", 1), "0");
    // A power needs two seconds from press to end, so both earlier ones are over before the third
    // press.
    p.h.StepSeconds(3.0f);
    p.gm().SpecialPowerBtn(1);  // none left: the advertisement
    EXPECT_EQ(services::AdsInappManager::instance->sName, "SpecialAttack");
    // The index of the power travels with the reason, so that the reward refills this power and
    // not another.
    EXPECT_EQ(services::AdsInappManager::instance->temp, 1);
    ASSERT_TRUE(p.WaitForReward([&] { return p.Key("SpecialAttack", 1) == "2"; }));
    EXPECT_EQ(p.h.Text(label), "2");
}

TEST(CombatPlay, ACountBelowZeroIsNoUse) {
    Play p(3);
    p.StartPlaying();
    // A test for exactly zero would let -3 through as a use. The count must stay as it is, and the
    // press must go the way of an empty power.
    p.h.prefs().SetInt("SpecialAttack0", -3);
    p.gm().SpecialPowerBtn(0);
    EXPECT_EQ(p.Key("SpecialAttack", 0), "-3");
    EXPECT_EQ(services::AdsInappManager::instance->sName, "SpecialAttack");
    p.h.prefs().SetInt("thridtmove", -1);
    // Calls the move's handler directly, so the result does not depend on the button taking the
    // press.
    p.input().SpecicalActionThirdbutton();
    EXPECT_EQ(p.h.prefs().GetInt("thridtmove"), -1);
    EXPECT_EQ(services::AdsInappManager::instance->sName, "SpecialmoveThird");
    EXPECT_FALSE(p.Active(p.input().Particles[2]));
}

// With the first press at 0 s, the special volume is on from 1 s to 2 s. The second press at 1.1 s
// turns it on from 2.1 s to 3.1 s. The checks fall at 0.9, 1.1, 2.05, 2.15 and 3.15 s, close to
// either side of the switches.
TEST(CombatPlay, ASpecialPowerSwapsTheVolumesForOneSecondAfterOneSecond) {
    Play p(3);
    // Both listeners write into one list, so the order between the number event and the flag event
    // is checked too.
    std::vector<std::string> raised;
    p.gm().SpecialAttackEvents[2].intRaised.AddListener(
        [&](int v) { raised.push_back(std::to_string(v)); });
    p.gm().SpecialAttackEvents[2].boolRaised.AddListener(
        [&](bool v) { raised.push_back(v ? "true" : "false"); });
    auto& normal = p.lion().NormalAttackTrigger;
    auto& special = p.lion().SpecialAttackTrigger;
    p.gm().SpecialPowerBtn(2);
    EXPECT_TRUE(p.lion().SpecialAttackParticles[2]->isPlaying());
    p.h.StepSeconds(0.9f);
    EXPECT_TRUE(p.Active(normal));
    EXPECT_FALSE(p.Active(special));
    p.h.StepSeconds(0.2f);
    EXPECT_FALSE(p.Active(normal));
    EXPECT_TRUE(p.Active(special));
    EXPECT_EQ(raised, (std::vector<std::string>{"1", "true"}));
    p.gm().SpecialPowerBtn(2);  // a second press runs beside the first
    p.h.StepSeconds(0.95f);
    EXPECT_TRUE(p.Active(normal));  // the first power is over...
    // The end of the first power switches the shared effect object off, although the second power
    // is still waiting to act.
    EXPECT_FALSE(p.lion().SpecialAttackParticles[2]->gameObject().activeSelf());
    p.h.StepSeconds(0.1f);
    EXPECT_TRUE(p.Active(special));  // ...and the second acts
    p.h.StepSeconds(1.0f);
    EXPECT_TRUE(p.Active(normal));
    EXPECT_FALSE(p.Active(special));
    // Each power raises its number and true when it acts, and false when it ends, so two powers
    // leave the same three entries twice.
    EXPECT_EQ(raised, (std::vector<std::string>{"1", "true", "false", "1", "true", "false"}));
    EXPECT_EQ(p.Key("SpecialAttack", 2), "0");
}

TEST(CombatPlay, ThePowerBarShowsThePowersOnItsFirstPressAndHidesThemOnTheSecond) {
    Play p(3);
    p.StartPlaying();
    auto* container = p.gm().blackcintainer->GetComponent<engine::LegacyAnimation>();
    auto* shine = p.gm().currentimage->GetComponent<engine::ui::Shine>();
    auto* power = p.h.Find("Canvas/MainGameUI/SpecialPower1")->GetComponent<engine::ui::Tween>();
    EXPECT_EQ(power->transform().localScale, glm::vec3(0.0f)) << "hidden at play start";
    // Press returns an empty string when the press went through and some other text when it did
    // not. Here the power is scaled to zero and must refuse it.
    EXPECT_NE(p.h.Press("Canvas/MainGameUI/SpecialPower1"), "");
    ASSERT_EQ(p.h.Press("Canvas/MainGameUI/PowerBar"), "");
    EXPECT_EQ(p.gm().bar, 1);
    EXPECT_TRUE(container->IsPlaying("in"));
    EXPECT_FALSE(shine->shining);
    // Leaves the tween time to finish, since the scale is compared exactly.
    p.h.StepSeconds(1.0f);
    EXPECT_EQ(power->transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(p.h.Press("Canvas/MainGameUI/SpecialPower1"), "");
    EXPECT_EQ(p.Key("SpecialAttack", 0), "1");
    ASSERT_EQ(p.h.Press("Canvas/MainGameUI/PowerBar"), "");
    EXPECT_EQ(p.gm().bar, 0);
    EXPECT_TRUE(container->IsPlaying("out"));
    EXPECT_TRUE(shine->shining);
    p.h.StepSeconds(1.0f);
    EXPECT_EQ(power->transform().localScale, glm::vec3(0.0f));
}

TEST(CombatPlay, EveryPlayStartsWithOneUseOfEachMove) {
    Play p(3);
    // The first round checks a new play and then spoils the saved values with 0 and 7. The second
    // round passes only if the reload has put them back to 1 and 0.
    for (int start = 0; start < 2; ++start) {
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(Count(p, k), "1") << "move " << k;
            EXPECT_EQ(p.h.prefs().GetInt(CustomInputManager::MoveKey(k)), 1);
            EXPECT_EQ(
                p.h.prefs().GetInt(std::string(CustomInputManager::MoveKey(k)) + "RewardedAd"), 0);
        }
        for (int k = 1; k <= 5; ++k) {
            p.h.prefs().SetInt(CustomInputManager::MoveKey(k), 0);
            p.h.prefs().SetInt(std::string(CustomInputManager::MoveKey(k)) + "RewardedAd", 7);
        }
        p.Reload();
    }
}

TEST(CombatPlay, AMoveShowsOnlyItsEffectForFourSecondsAndIsSpent) {
    Play p(3);
    p.StartPlaying();
    ASSERT_EQ(p.h.Press(kMoveButtons[2]), "");
    EXPECT_EQ(Count(p, 3), "0");
    EXPECT_EQ(p.h.prefs().GetInt("thridtmove"), 0);
    EXPECT_EQ(p.h.prefs().GetInt("SpecicalMove"), 505);
    // Checks all five effects, so one left on by mistake fails as well as a missing one.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p.Active(p.input().Particles[k]), k == 2) << k;
    // The effect must still be on at 3.9 s and be off at 4.1 s, which brackets the four seconds.
    p.h.StepSeconds(3.9f);
    EXPECT_TRUE(p.Active(p.input().Particles[2]));
    p.h.StepSeconds(0.2f);
    EXPECT_FALSE(p.Active(p.input().Particles[2]));
}

TEST(CombatPlay, TwoFingersOnAMoveButtonDoNothing) {
    Play p(3);
    p.StartPlaying();
    p.h.SetTouches(2);
    // The button itself accepts the press and returns an empty string. It is the move behind it
    // that does nothing, so the count, the saved value, the busy flag and the effect are each
    // checked.
    ASSERT_EQ(p.h.Press(kMoveButtons[0]), "");
    p.h.SetTouches(0);
    EXPECT_EQ(Count(p, 1), "1");
    EXPECT_EQ(p.h.prefs().GetInt("Fristmove"), 1);
    EXPECT_FALSE(p.input().Attacking);
    EXPECT_FALSE(p.Active(p.input().Particles[0]));
}

TEST(CombatPlay, AMoveWithoutUsesAsksForAnAdvertisementThatGivesItsUseBack) {
    Play p(3);
    p.StartPlaying();
    ASSERT_EQ(p.h.Press(kMoveButtons[3]), "");
    p.h.StepSeconds(2.0f);  // the move's busy flag is released
    ASSERT_EQ(p.h.Press(kMoveButtons[3]), "");
    EXPECT_TRUE(p.input().Specialmovefourth);
    EXPECT_EQ(services::AdsInappManager::instance->sName, "Specialmovefourth");
    // The saved count is what ends the wait. The label and SpecialCount4 are checked after it,
    // because all three must agree once the reward is paid.
    ASSERT_TRUE(p.WaitForReward([&] { return p.h.prefs().GetInt("fourthtmove") == 1; }));
    EXPECT_EQ(Count(p, 4), "1");
    EXPECT_EQ(p.input().SpecialCount4, 1);
    // Each move's own reason grants that move only.
    p.h.prefs().SetInt("Fifthtmove", 0);
    // Both counts start at 0, so a reward that also reached the second move would show as a 1.
    p.h.prefs().SetInt("Secondtmove", 0);
    services::RewardDispatch::Dispatch("SpecialmoveFifth", 0);
    EXPECT_EQ(p.h.prefs().GetInt("Fifthtmove"), 1);
    EXPECT_EQ(p.h.prefs().GetInt("Secondtmove"), 0);
}

TEST(CombatPlay, AfterSleepNoActionIsTaken) {
    Play p(3);
    p.input().Action("Attack");
    EXPECT_TRUE(p.input().Attacking);
    p.input().Action("Jump");  // blocked while attacking
    EXPECT_FALSE(p.input().Jumping);
    // An attack holds its busy flag for less than 1.3 s, after which other actions are open again.
    p.h.StepSeconds(1.3f);
    EXPECT_FALSE(p.input().Attacking);
    p.input().Action("Sleep");
    // Far longer than an attack keeps its flag, so a refusal after this wait comes from the sleep
    // and not from an action still running.
    p.h.StepSeconds(10.0f);
    p.input().Action("Attack");
    p.input().Action("Jump");
    EXPECT_FALSE(p.input().Attacking);
    EXPECT_FALSE(p.input().Jumping);
}
