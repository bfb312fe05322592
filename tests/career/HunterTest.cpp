// Hunters: the walk, alert, chase and shoot cycle, the side-on stance, and their bullets.
#include <gtest/gtest.h>

#include <cmath>

#include "career/BulletTarget.h"
#include "career/CombatWorld.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/WaypointMover.h"

using combat_test::CombatWorld;

namespace {

// Heading in degrees clockwise from +Z, ignoring height: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
// The x before z in atan2 is what puts zero on +Z.
float Yaw(const glm::vec3& v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so the 360 added in between
// lifts negatives: -300 becomes 60, and the outer fmod takes 420 back to 60. The difference of two
// yaws needs this, as it can come out a full turn off.
float Wrap(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

// The path runs along +X while the tests put the lion out along +Z, so a growing x shows patrol
// and not pursuit. The radii of 20 and 10 split the lion's distances into three bands: 25 is
// unnoticed, 15 is noticed but out of range, under 10 is shot at.
CareerLevelData OneHunterOnAPath() {
    CareerLevelData data;
    data.index = 3;
    HunterPlacement h;
    h.position = {0.0f, 0.0f, 0.0f};
    h.path = {{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}};
    h.alertRadius = 20.0f;
    h.attackDistance = 10.0f;
    data.hunters = {h};
    return data;
}

}  // namespace

// The phases run on from one another in one world, and the shot times are read from its game
// clock, so adding or lengthening a step before the shooting can change how many shots are
// counted.
TEST(Hunter, WalksAlertsRunsStopsAndShootsOncePerFiveSeconds) {
    CombatWorld w(OneHunterOnAPath());
    AI_HunterController& hunter = w.Hunter("Hunter");
    auto* animator = hunter.gameObject().GetComponent<engine::Animator>();
    auto* mover = hunter.gameObject().GetComponent<engine::WaypointMover>();
    auto* audio = hunter.gameObject().GetComponent<engine::AudioSource>();

    w.PlaceLion({0.0f, 0.0f, 25.0f});  // outside the alert radius
    w.h.StepSeconds(1.0f);
    EXPECT_FALSE(mover->isPaused());
    EXPECT_GT(hunter.transform().position().x, 0.5f);  // on its path
    EXPECT_TRUE(animator->GetBool("iswalk"));
    // The two guns are swapped with the state: Gun[1] shows on patrol, Gun[0] once the lion is
    // noticed.
    EXPECT_TRUE(hunter.Gun[1]->activeSelf());
    EXPECT_FALSE(hunter.Gun[0]->activeSelf());

    w.PlaceLion({0.0f, 0.0f, 15.0f});  // inside it, still too far to shoot
    w.h.StepFrames(2);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_TRUE(animator->GetBool("isrun"));
    EXPECT_FALSE(animator->GetBool("isfiring"));
    EXPECT_TRUE(hunter.Gun[0]->activeSelf());
    // The direction is measured from where the hunter is now, since he has already walked along x.
    // His forward is held 60 degrees clockwise of the line to the lion, which is the side-on
    // stance.
    const glm::vec3 toLion = w.lion->transform().position() - hunter.transform().position();
    EXPECT_NEAR(Wrap(Yaw(hunter.transform().forward()) - Yaw(toLion)), 60.0f, 1.0f);

    // Close enough: it stands and shoots, the first shot once the clock has passed 5 s.
    ASSERT_TRUE(w.h.StepUntil([&] { return animator->GetBool("isfiring"); }, 5.0f));
    // Half a unit of slack over the attack distance of 10.
    EXPECT_LT(glm::distance(hunter.transform().position(), w.lion->transform().position()), 10.5f);
    EXPECT_TRUE(audio->isPlaying());
    std::vector<double> shots;
    // A shot is noticed as a change of lastFireTime between frames. Starting from its present
    // value keeps an earlier shot out of the list.
    float last = hunter.lastFireTime;
    // The limit is a point on the game clock, not a length of time: 15.5 takes in the shot at 15 s
    // and stops well before one at 20 s.
    while (w.h.engine().time.time() < 15.5) {
        w.h.StepFrames(1);
        if (hunter.lastFireTime != last) {
            last = hunter.lastFireTime;
            shots.push_back(w.h.engine().time.time());
        }
    }
    ASSERT_EQ(shots.size(), 3u);  // at 5, 10 and 15 s of the game clock
    EXPECT_GE(shots[0], 5.0);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 5.0 - 1e-3);
    EXPECT_LT(w.animal().health(), 1.0f);  // its bullets found the lion

    w.PlaceLion({0.0f, 0.0f, 60.0f});  // the lion leaves: back to the path
    w.h.StepFrames(2);
    EXPECT_FALSE(mover->isPaused());
    EXPECT_TRUE(animator->GetBool("iswalk"));
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_TRUE(hunter.Gun[1]->activeSelf());
}

// Each case gets its own world, so damage from one bullet can't carry over into the next health
// check.
TEST(Bullet, StopsAtWhatItHitsAndVanishesIntoTheLion) {
    struct Case {
        const char* what;
        bool rockBetween;
        bool targetGone;
        float lionHealth;   // after the bullet is gone
        bool hiddenInLion;  // seen hidden but not yet destroyed
    };
    // Health is a fraction of full: the 10 damage set below takes off 0.1, hence 0.9 for a hit and
    // 1.0 for a miss.
    const Case cases[] = {
        {"through the lion's attack volume into the lion", false, false, 0.9f, true},
        {"into a rock on the way", true, false, 1.0f, false},
        {"with its target gone", false, true, 1.0f, false},
    };
    for (const Case& c : cases) {
        CareerLevelData data;
        data.index = 3;
        // The rock is at z = 5, on the line of a bullet that starts at z = 9 and flies towards -Z.
        if (c.rockBetween) data.scenery.rocks = {{0.0f, 2.0f, 5.0f}};
        CombatWorld w(data);
        engine::GameObject* decoy = w.h.world().CreateObject("Decoy");
        engine::GameObject* shot = w.h.engine().scenes.Instantiate(
            kBulletTemplate, {0.0f, 0.8f, 9.0f},
            glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));  // facing the lion
        // The Ref turns false once the bullet is destroyed, which the raw pointer can't show.
        engine::Ref<engine::GameObject> bullet(shot);
        auto* homing = shot->GetComponent<BulletTarget>();
        homing->Target = c.targetGone ? decoy : w.lion;
        homing->damage = 10.0f;
        if (c.targetGone) {
            w.h.world().Destroy(decoy);
            w.h.StepFrames(1);  // the target goes at the end of this frame
            EXPECT_TRUE(bullet) << c.what;
            // The bullet outlives the step in which its target is destroyed and goes in the
            // following one. The case ends here, so its lionHealth and hiddenInLion are not read.
            w.h.StepFrames(1);
            EXPECT_FALSE(bullet) << c.what;
            continue;
        }
        bool hidden = false;
        EXPECT_TRUE(w.h.StepUntil(
            [&] {
                // The hidden state is brief, so it is latched while stepping. The Ref is tested
                // first because the renderer goes with the bullet.
                if (bullet && !shot->GetComponent<engine::MeshRenderer>()->visible) hidden = true;
                return !bullet;
            },
            4.0f))
            << c.what;
        EXPECT_EQ(hidden, c.hiddenInLion) << c.what;
        EXPECT_NEAR(w.animal().health(), c.lionHealth, 1e-4f) << c.what;
    }
}

TEST(Bullet, InTheLionIsGoneTwoSecondsAfterTheHit) {
    CareerLevelData data;
    data.index = 3;
    CombatWorld w(data);
    engine::GameObject* shot =
        w.h.engine().scenes.Instantiate(kBulletTemplate, {0.0f, 0.8f, 4.0f},
                                        glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    engine::Ref<engine::GameObject> bullet(shot);
    shot->GetComponent<BulletTarget>()->Target = w.lion;
    // Going invisible marks the moment of the hit, and the two seconds are counted from there. The
    // checks at 1.9 and 2.1 s close in on the removal from both sides.
    ASSERT_TRUE(
        w.h.StepUntil([&] { return !shot->GetComponent<engine::MeshRenderer>()->visible; }, 2.0f));
    w.h.StepSeconds(1.9f);
    EXPECT_TRUE(bullet);
    w.h.StepSeconds(0.2f);
    EXPECT_FALSE(bullet);
}
