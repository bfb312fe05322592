// The lion's strikes and special strikes on hunters, through its real attack volumes.
#include <gtest/gtest.h>

#include "career/CombatWorld.h"
#include "platform/anim/Animator.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/physics/SphereCollider.h"

using combat_test::CombatWorld;
using combat_test::StandingHunter;

namespace {

// The lion stands at the origin facing +Z. Its special volume is moved behind it here, so
// that a hunter can stand in one volume only.
constexpr glm::vec3 kInNormalOnly{0.0f, 0.0f, 1.8f};
// The centre, on the ground plane, of the special volume as MoveSpecialVolumeBehind places it.
constexpr glm::vec3 kInSpecialOnly{0.0f, 0.0f, -5.0f};
constexpr glm::vec3 kInNeither{10.0f, 0.0f, 10.0f};

// The task asks for 3 hunters while only one stands here, so a single kill raises the count
// without winning the level.
CareerLevelData OneHunter(glm::vec3 at, int health) {
    CareerLevelData data;
    data.index = 3;
    data.tasks = {TaskData{1, "Hunter", 3, 0, ""}};
    data.hunters = {StandingHunter("Hunter", at, health)};
    return data;
}

// At its centre height the moved sphere spans z from -8 to -2. A hunter at 1.8 is therefore
// outside it, and one at -5 is well inside.
void MoveSpecialVolumeBehind(CombatWorld& w) {
    auto* sphere = w.lionRecord().SpecialAttackTrigger->GetComponent<engine::SphereCollider>();
    sphere->center = {0.0f, 0.8f, -5.0f};
    sphere->radius = 3.0f;
}

}  // namespace

TEST(Strikes, TakeFivePointsInTheNormalVolumeAndAllInTheSpecialOne) {
    struct Case {
        const char* what;
        glm::vec3 at;
        int health;
        bool deadBefore;
        int strikes;
        bool special;
        int healthAfter;
        bool aliveAfter;
    };
    // A strike takes 5 and health is not clamped: 12 goes to 7, then 2, then -3, which is death. A
    // special strike sets health to 0 instead of subtracting, so 100 falls in one go. A hunter
    // already dead keeps his 12 under both.
    const Case cases[] = {
        {"12 survives two strikes", kInNormalOnly, 12, false, 2, false, 2, true},
        {"12 dies at the third", kInNormalOnly, 12, false, 3, false, -3, false},
        {"a strike misses a hunter outside the volume", kInNeither, 12, false, 3, false, 12, true},
        {"a special strike kills whatever the health", kInSpecialOnly, 100, false, 0, true, 0,
         false},
        {"a special strike spares one only in the normal volume", kInNormalOnly, 12, false, 0, true,
         12, true},
        {"a dead hunter is skipped by strikes", kInNormalOnly, 12, true, 3, false, 12, false},
        {"a dead hunter is skipped by a special strike", kInSpecialOnly, 12, true, 0, true, 12,
         false},
    };
    for (const Case& c : cases) {
        CombatWorld w(OneHunter(c.at, c.health));
        MoveSpecialVolumeBehind(w);
        AI_HunterController& hunter = w.Hunter("Hunter");
        // Kills him without touching his health or the task count, which is why the rows with
        // deadBefore expect 12 health and a count of 0.
        if (c.deadBefore) hunter.ActiveDeathAnimation();
        w.Strike(c.strikes);
        if (c.special) w.SpecialStrike();
        EXPECT_EQ(hunter.Health, c.healthAfter) << c.what;
        EXPECT_EQ(hunter.isalive, c.aliveAfter) << c.what;
        // Only a death caused by the strikes of this row may raise the task count.
        const bool killedNow = !c.deadBefore && !c.aliveAfter;
        EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, killedNow ? 1 : 0) << c.what;
    }
}

// A volume switched off sends no exit: a hunter must not stay "in" it after the lion has left.
TEST(Strikes, AVolumeSwitchedOffNoLongerCountsWhenTheLionMovesAway) {
    CombatWorld w(OneHunter(kInNormalOnly, 12));
    AI_HunterController& hunter = w.Hunter("Hunter");
    // The hunter must start inside the volume, or the later checks for false would prove nothing.
    EXPECT_TRUE(hunter.IsOntrigger);
    engine::GameObject* normal = w.lionRecord().NormalAttackTrigger.Get();
    normal->SetActive(false);
    // The flag has to clear within one frame of the switch-off, while the lion is still in place.
    w.h.StepFrames(1);
    EXPECT_FALSE(hunter.IsOntrigger);
    w.PlaceLion({0.0f, 0.0f, -20.0f});
    w.h.StepFrames(2);
    // The volume comes back 20 units away from where the lion first stood. A flag left over from
    // before would let this strike take 5 from a hunter who is out of reach.
    normal->SetActive(true);
    w.Strike(1);
    EXPECT_FALSE(hunter.IsOntrigger);
    EXPECT_EQ(hunter.Health, 12);
}

// Two hunters stand outside the lion's volumes, so their deaths can come only from the command.
// Each successful call takes one living hunter, and both deaths must also reach the task count
// and, for the first hunter, the animator.
TEST(Strikes, TheKillCommandTakesAHunterThroughHisDeath) {
    CareerLevelData data = OneHunter(kInNeither, 15);
    data.hunters.push_back(combat_test::StandingHunter("Hunter (1)", {-10.0f, 0.0f, 10.0f}));
    CombatWorld w(data);
    const engine::ScriptCommand* kill = engine::ScriptCommands::Get().Find("kill");
    ASSERT_NE(kill, nullptr);
    for (int i = 0; i < 3; ++i) {
        engine::ScriptCall call{w.h.engine(), 1, {"Hunter"}};
        EXPECT_EQ((*kill)(call).ok, i < 2) << i;  // the third finds nobody left alive
    }
    EXPECT_FALSE(w.Hunter("Hunter").isalive);
    EXPECT_FALSE(w.Hunter("Hunter (1)").isalive);
    EXPECT_TRUE(
        w.h.Find("Level/Hunters/Hunter")->GetComponent<engine::Animator>()->GetBool("isdeath"));
    EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, 2);
}
