// The tower of career level 9: strikes at it, a special strike, and its single break.
#include <gtest/gtest.h>

#include "career/CombatWorld.h"
#include "career/DestructionScpt.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

using combat_test::CombatWorld;

namespace {

constexpr glm::vec3 kAtTower{0.0f, 0.0f, 0.0f};  // facing it, its zone within reach
constexpr glm::vec3 kAway{0.0f, 0.0f, -12.0f};

// The index counts from 0, so career level 9 is index 8. One tower is all the task asks for, so
// its break also wins the level.
CareerLevelData TowerLevel(int index) {
    CareerLevelData data;
    data.index = index;
    data.tasks = {TaskData{1, "Tower", 1, 0, ""}};
    TowerPlacement tower;
    tower.position = {0.0f, 0.0f, 4.0f};
    tower.size = {2.0f, 4.0f, 2.0f};
    tower.health = 50;
    data.tower = tower;
    return data;
}

}  // namespace

TEST(Tower, BreaksOnceFromStrikesOrASpecialStrikeAtIt) {
    struct Case {
        const char* what;
        int level;
        glm::vec3 lionAt;
        int strikes;
        bool special;
        int healthAfter;
        bool broken;
    };
    // A strike takes 10 here, so four leave 10 of 50 and the fifth breaks the tower. Eight strikes
    // and a special one still end at 0 with one death counted. The last row stands at the tower on
    // index 3, where the same strikes take nothing.
    const Case cases[] = {
        {"five strikes at 50 break it", 8, kAtTower, 5, false, 0, true},
        {"four strikes leave 10", 8, kAtTower, 4, false, 10, false},
        {"strikes from elsewhere do nothing", 8, kAway, 5, false, 50, false},
        {"one special strike breaks it", 8, kAtTower, 0, true, 0, true},
        {"a special strike from elsewhere does nothing", 8, kAway, 0, true, 50, false},
        {"strikes after the break change nothing", 8, kAtTower, 8, true, 0, true},
        {"on another level strikes do not reach it", 3, kAtTower, 5, false, 50, false},
    };
    for (const Case& c : cases) {
        CombatWorld w(TowerLevel(c.level));
        w.PlaceLion(c.lionAt);
        w.h.StepFrames(2);
        auto* tower = w.Find("Tower")->GetComponent<DestructionScpt>();
        engine::GameObject* slider = &w.gm->TowerHealthSlider->gameObject();
        // The slider depends on where the lion stands and not on the level: it shows on index 3
        // too, although strikes do nothing there.
        EXPECT_EQ(slider->activeSelf(), c.lionAt == kAtTower) << c.what;
        w.Strike(c.strikes);
        if (c.special) w.SpecialStrike();
        EXPECT_EQ(tower->Health, c.healthAfter) << c.what;
        EXPECT_EQ(tower->broken(), c.broken) << c.what;
        EXPECT_EQ(w.gm->TowerHealthSlider->value(), static_cast<float>(c.healthAfter)) << c.what;
        if (c.broken) {
            EXPECT_FALSE(slider->activeSelf()) << c.what;
            EXPECT_FALSE(
                w.Find("Tower/TowerBody")->GetComponent<engine::BoxCollider>()->IsEnabled());
            // The chunks must be released from kinematic so that physics can move them, and the
            // whole body's collider must be off so that it no longer blocks.
            for (const auto& chunk : tower->Chunks) EXPECT_FALSE(chunk->isKinematic) << c.what;
            EXPECT_EQ(w.level->taskdetail[0].TotalEnemyDead, 1) << c.what;
        }
        // The ending: 2 s, then the win's 1 s wait; the result screen loads once.
        w.h.StepSeconds(3.5f);
        // 3.5 s is past the 3 s the two waits need; an unbroken tower must load no result in that
        // time.
        EXPECT_EQ(w.completeLoads, c.broken ? 1 : 0) << c.what;
    }
}

// Once the tower's ending has begun, a direct win or a death changes nothing: the level
// completes once, after the ending's 2 s and the win's 1 s.
TEST(Tower, AWinOrLossDuringTheEndingDoesNothing) {
    // Measured from the special strike, the call comes at 0.5 s, the first check at 2.5 s and the
    // last at 4 s. A direct win that was accepted would load its result at about 1.5 s, so 0 loads
    // at 2.5 s shows it was ignored. The level then completes once, even after the loss call.
    for (const bool lose : {false, true}) {
        CombatWorld w(TowerLevel(8));
        w.PlaceLion(kAtTower);
        w.h.StepFrames(2);
        w.SpecialStrike();
        w.h.StepSeconds(0.5f);
        if (lose)
            w.gm->CareerLevelFailed();
        else
            w.gm->CareerLevelComplete();
        w.h.StepSeconds(2.0f);
        EXPECT_EQ(w.completeLoads, 0) << "the ending still runs" << (lose ? " (loss)" : "");
        w.h.StepSeconds(1.5f);
        EXPECT_EQ(w.completeLoads, 1) << (lose ? "loss" : "win");
    }
}
