// What an animal is doing, read across frames from its animator and its motion.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/render/PoseTracker.h"
#include "platform/render/SceneCollector.h"
#include "support/WorldHarness.h"

namespace {

using engine::render::AnimationSignals;
using engine::render::PoseTracker;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kLegs = 0.7f;
// The tracker tells animals apart by address, so the value does not matter. Each test has its own
// tracker, so sharing this key carries nothing over.
const int kKey = 0;

TEST(PoseTracker, GaitFollowsSpeedAndAMeasuredSpeedIgnoresTeleports) {
    EXPECT_EQ(engine::render::GaitForSpeed(0.0f, kLegs), 0.0f);
    EXPECT_GT(engine::render::GaitForSpeed(1.0f, kLegs), 0.3f);
    EXPECT_LT(engine::render::GaitForSpeed(1.0f, kLegs), 1.0f);
    // The gait tops out at 2, however fast the animal moves.
    EXPECT_FLOAT_EQ(engine::render::GaitForSpeed(30.0f, kLegs), 2.0f);

    PoseTracker tracker;
    glm::vec3 at{0.0f};
    engine::render::PoseState pose;
    for (int i = 0; i < 60; ++i) {
        at.z += 4.0f * kDt;  // 4 m/s, measured from the motion
        // The signals are left at their defaults, so the speed has to come from the change in
        // position: 4/60 m in each step of 1/60 s.
        pose = tracker.Advance(&kKey, at, {}, kLegs, kDt, i * kDt);
    }
    EXPECT_GT(pose.gait, 1.0f) << "a trot or a run";
    // A jump of 500 m in one frame would measure as 30000 m/s. The second call stays at the same
    // place, so the pose checked is the one just after the jump, when a speed wrongly taken from
    // it would still show as a full run.
    tracker.Advance(&kKey, at + glm::vec3(500.0f, 0, 0), {}, kLegs, kDt, 1.0f);
    pose = tracker.Advance(&kKey, at + glm::vec3(500.0f, 0, 0), {}, kLegs, kDt, 1.0f);
    EXPECT_LT(pose.gait, 2.0f) << "a respawn is not a sprint";
}

TEST(PoseTracker, OnlyStrikesAndHurtsFiredWhileWatchedMoveTheBody) {
    PoseTracker tracker;
    AnimationSignals s;
    s.speed = 0.0f;
    // The attack signal is a running count, and the first call takes it as the starting point.
    // Only a later rise, here from 4 to 5, begins a strike; a negative attack in the pose means
    // none is under way.
    s.attacks = 4;  // fired before the renderer ever saw the animal
    EXPECT_LT(tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f).attack, 0.0f);
    s.attacks = 5;
    EXPECT_GE(tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f).attack, 0.0f);
    for (int i = 0; i < 60; ++i) tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f);
    EXPECT_LT(tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f).attack, 0.0f) << "one strike, over";
    // The count stays at 5 from here on, so a strike still running a second later can come only
    // from this flag.
    s.attacking = true;  // a hunter holding fire strikes again and again
    for (int i = 0; i < 60; ++i) tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f);
    EXPECT_GE(tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f).attack, 0.0f);
    // The hurt shows in the same call that sees the count rise, even though the flag for striking
    // is still set.
    s.hurts = 1;
    EXPECT_GE(tracker.Advance(&kKey, {}, s, kLegs, kDt, 0.0f).damage, 0.0f);
}

TEST(PoseTracker, DeathFallsOnceAndAnAnimalFoundDeadIsAlreadyDown) {
    PoseTracker tracker;
    AnimationSignals alive, dead;
    dead.dead = true;
    tracker.Advance(&kKey, {}, alive, kLegs, kDt, 0.0f);
    // Death runs from 0 to 1 as the body falls. An animal seen alive first must start near 0, and
    // the 120 frames that follow, two seconds, are enough to bring it to 1.
    EXPECT_LT(tracker.Advance(&kKey, {}, dead, kLegs, kDt, 0.0f).death, 0.1f);
    for (int i = 0; i < 120; ++i) tracker.Advance(&kKey, {}, dead, kLegs, kDt, 0.0f);
    EXPECT_FLOAT_EQ(tracker.Advance(&kKey, {}, dead, kLegs, kDt, 0.0f).death, 1.0f);
    // A second address is a new animal to the tracker. Its first frame is already dead, so it
    // skips the fall and lies at 1 at once.
    const int other = 0;
    EXPECT_FLOAT_EQ(tracker.Advance(&other, {}, dead, kLegs, kDt, 0.0f).death, 1.0f);
}

TEST(PoseTracker, SignalsAreReadFromTheAnimatorAsControllersSetThem) {
    testing_support::WorldHarness harness(testing_support::EngineOnly());
    engine::GameObject* animal = harness.world().CreateObject("Zebra");
    auto* animator = animal->AddComponent<engine::Animator>();
    // The animator is there but nobody has set its speed. The negative value marks that as
    // unknown, which differs from 0, an animal standing still.
    EXPECT_LT(engine::render::ReadAnimationSignals(*animal).speed, 0.0f) << "measured instead";
    animator->SetFloat("Speed", 3.0f);
    animator->SetTrigger("Attack");
    animator->SetTrigger("Damage");
    // No other sign of death is set on this animator, so the state number alone must make it read
    // as dead.
    animator->SetInt("State", 10);
    const AnimationSignals s = engine::render::ReadAnimationSignals(*animal);
    EXPECT_FLOAT_EQ(s.speed, 3.0f);
    EXPECT_EQ(s.attacks, 1);
    EXPECT_EQ(s.hurts, 1);
    EXPECT_TRUE(s.dead) << "the death state";
    // The hunters' controller speaks in flags.
    engine::GameObject* hunter = harness.world().CreateObject("Hunter");
    // No speed, trigger or state is set here: the running flag alone must give a speed above 3,
    // firing sets the held attack instead of raising the count, and the damage flag counts as one
    // hurt.
    auto* flags = hunter->AddComponent<engine::Animator>();
    flags->SetBool("isrun", true);
    flags->SetBool("isfiring", true);
    flags->SetBool("isdamage", true);
    flags->SetBool("isdeath", true);
    const AnimationSignals h = engine::render::ReadAnimationSignals(*hunter);
    EXPECT_GT(h.speed, 3.0f);
    EXPECT_TRUE(h.attacking);
    EXPECT_EQ(h.hurts, 1);
    EXPECT_TRUE(h.dead);
}

}  // namespace
