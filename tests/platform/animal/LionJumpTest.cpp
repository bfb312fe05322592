// The lion's jump among solid boxes on a navmesh: it lands on a low rock and stands there, a
// tall one turns it back, walking never climbs one, and whatever it does its feet are never
// inside a rock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animal/AnimalController.h"
#include "platform/animal/LionController.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/WorldHarness.h"

using engine::GameObject;
using testing_support::WorldHarness;

namespace {

// Walks and jumps a lion among three boxes of different heights and checks its feet against them
// on every frame. The same boxes go into the physics world and the navmesh, so both agree on where
// the rocks are. Each case sets the lion down, steers it through the input axes, and then looks at
// where it came to rest. Fatal failures inside the stepping helpers stop the loops early.
struct Rock {
    glm::vec3 at;  // on the ground
    glm::vec3 size;
};

const Rock kLow{{0, 0, 6}, {1.6f, 1.0f, 1.4f}};
const Rock kMiddle{{8, 0, 0}, {2.0f, 1.3f, 2.0f}};
const Rock kTall{{-8, 0, 0}, {2.0f, 2.2f, 2.0f}};
const Rock kRocks[] = {kLow, kMiddle, kTall};
constexpr float kFeet = 0.3f;  // the feet's reach round the lion's centre

// Measures from the point to the nearest part of the rock's footprint, which is 0 inside it. For
// the low rock, whose south face is at z 5.3, feet at z 5.1 are 0.2 away: within a reach of 0.3,
// so they count as over it. Height is ignored here.
bool OverRock(const Rock& rock, const glm::vec3& p, float reach) {
    const float dx = std::max(std::abs(p.x - rock.at.x) - rock.size.x * 0.5f, 0.0f);
    const float dz = std::max(std::abs(p.z - rock.at.z) - rock.size.z * 0.5f, 0.0f);
    return dx * dx + dz * dz < reach * reach;
}

class LionJumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::NavGeometry nav;
        nav.AddGroundRect({-20, -20}, {20, 20});
        GameObject* floor = harness.world().CreateObject("Floor");
        auto* ground = floor->AddComponent<engine::BoxCollider>();
        ground->size = {40, 1, 40};
        // A slab 1 m thick centred at -0.5 has its top at y 0, where the rocks stand.
        ground->center = {0, -0.5f, 0};
        for (const Rock& r : kRocks) {
            GameObject* rock = harness.world().CreateObject("Rock");
            rock->transform().SetPosition(r.at);
            auto* box = rock->AddComponent<engine::BoxCollider>();
            box->size = r.size;
            box->center = {0, r.size.y * 0.5f, 0};
            // The obstacle takes a centre and half sizes, where the collider takes full sizes;
            // both describe the same box.
            nav.AddObstacle(r.at + glm::vec3(0, r.size.y * 0.5f, 0), r.size * 0.5f);
        }
        ASSERT_TRUE(engine::Navigation::Get().UseLevel("rocks", nav));
        // Measured rather than taken as 0, since the navmesh need not lie exactly on the floor.
        // The origin is clear of all three rocks, so the sample finds open ground.
        groundHeight =
            engine::Navigation::Get().SamplePosition({0, 0, 0})->y;  // the navmesh's height
        lionObject = harness.world().CreateObject("lion");
        animal = lionObject->AddComponent<engine::AnimalController>();
        animal->tuning.walkSpeed = 3.0f;
        // The peak is 7.5² / (2 × 20), about 1.41 m: enough for the rocks of 1.0 and 1.3 m but
        // well short of the one of 2.2 m.
        animal->tuning.jumpSpeed = 7.5f;  // up to 1.4 m
        animal->tuning.gravity = 20.0f;
        lion = lionObject->AddComponent<engine::LionController>();
    }
    // Steps one frame and fails when the feet are inside any rock.
    void Step(const std::string& what) {
        harness.StepFrames(1);
        const glm::vec3 p = lionObject->transform().position();
        for (const Rock& r : kRocks) {
            // Away from a rock any height is fine; only feet above its footprint must be at its
            // top or higher.
            if (!OverRock(r, p, kFeet)) continue;
            ASSERT_GE(p.y, r.at.y + r.size.y - 0.06f)
                << what << " inside a rock at " << p.x << ", " << p.y << ", " << p.z;
        }
    }
    void Walk(float seconds, const std::string& what) {
        // Sixty frames to the second. A fatal assert in Step returns only from Step, so the loop
        // has to look for the failure itself.
        for (int f = 0; f < static_cast<int>(seconds * 60.0f) && !HasFatalFailure(); ++f)
            Step(what);
    }
    // Holds the key for a single frame, then steps until the lion is down. The forward axis is
    // left as the caller set it, so the lion can travel onto the rock. A jump back to the same
    // height takes 2 × 7.5 / 20 = 0.75 s, or 45 frames; the limit of 120 ends the loop if it never
    // lands.
    void Jump(const std::string& what) {
        harness.engine().input.SetKey("space", true);
        Step(what);
        harness.engine().input.SetKey("space", false);
        for (int f = 0; f < 120 && !lion->isGrounded() && !HasFatalFailure(); ++f) Step(what);
    }

    WorldHarness harness{testing_support::EngineOnly()};
    float groundHeight = 0.0f;
    GameObject* lionObject = nullptr;
    engine::AnimalController* animal = nullptr;
    engine::LionController* lion = nullptr;
};

// Walk up to a rock, jump while still pushing on, let go once landed; then walk on.
TEST_F(LionJumpTest, LandsOnTopOfALowRockAndNeverInsideOne) {
    const struct {
        const char* what;
        glm::vec3 start;
        float heading;
        float walk;  // seconds before the jump: up against the rock
        bool jump;
        const Rock* rock;
        bool onTop;
    } cases[] = {
        {"low rock from the south", {0, 0, 3.5f}, 0, 1.0f, true, &kLow, true},
        {"low rock from the north", {0, 0, 8.5f}, 180, 1.0f, true, &kLow, true},
        {"low rock at a slant", {-1.8f, 0, 3.5f}, 45, 0.6f, true, &kLow, true},
        {"middle rock from the west", {5, 0, 0.5f}, 90, 1.0f, true, &kMiddle, true},
        {"tall rock", {-5, 0, 0}, 270, 1.0f, true, &kTall, false},
        {"walking into the low rock", {0, 0, 3.5f}, 0, 2.0f, false, &kLow, false},
    };
    auto& input = harness.engine().input;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lionObject->transform().SetPosition(c.start);
        lion->SetCameraHeading(c.heading);
        input.SetAxis("Vertical", 1);
        // At 3 m/s a second's walk from z 3.5 would reach 6.5, but the low rock's face is at 5.3,
        // so the jump starts with the lion pressed against it.
        Walk(c.walk, c.what);
        if (c.jump) Jump(c.what);
        input.SetAxis("Vertical", 0);
        // A short pause with no push, so the checks below see the lion at rest.
        Walk(0.2f, c.what);
        ASSERT_FALSE(HasFatalFailure());
        const glm::vec3 p = lionObject->transform().position();
        EXPECT_TRUE(lion->isGrounded());
        EXPECT_EQ(lion->isOnProp(), c.onTop);
        EXPECT_EQ(OverRock(*c.rock, p, kFeet), c.onTop) << p.x << ", " << p.z;
        // The rocks stand at y 0, so a rock's height is also the height of its top.
        EXPECT_NEAR(p.y, c.onTop ? c.rock->size.y : groundHeight, 0.06f);
        if (!c.onTop) continue;

        input.SetAxis("Vertical", 1);  // over the far edge and down
        // Two seconds at 3 m/s is 6 m, far more than the width of any rock, so the lion must step
        // off.
        Walk(2.0f, c.what);
        input.SetAxis("Vertical", 0);
        Walk(0.5f, c.what);
        ASSERT_FALSE(HasFatalFailure());
        const glm::vec3 down = lionObject->transform().position();
        EXPECT_FALSE(lion->isOnProp());
        EXPECT_NEAR(down.y, groundHeight, 0.06f) << "back on the navmesh";
        EXPECT_FALSE(OverRock(*c.rock, down, kFeet));
    }
}

}  // namespace
