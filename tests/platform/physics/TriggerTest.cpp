// Trigger volumes: enter and exit with the other's name and tag on both objects, switching on
// raises enter for what is already inside, switching off or destroying raises no exit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::SphereCollider;
using physics_test::ContactRecorder;
using Log = std::vector<std::string>;

namespace {

struct Scene {
    GameObject* zone;
    BoxCollider* volume;
    ContactRecorder* zoneLog;
    GameObject* ball;
    SphereCollider* sphere;
    ContactRecorder* ballLog;
};

Scene Build(engine::World& w, glm::vec3 ballAt) {
    Scene s{};
    s.zone = w.CreateObject("Zone");
    s.zone->tag = "attacktrigger";
    s.volume = s.zone->AddComponent<BoxCollider>();
    s.volume->size = glm::vec3(2.0f);
    s.volume->isTrigger = true;
    s.zoneLog = s.zone->AddComponent<ContactRecorder>();
    s.ball = w.CreateObject("Ball");
    s.ball->tag = "Animal";
    s.ball->transform().SetLocalPosition(ballAt);
    s.sphere = s.ball->AddComponent<SphereCollider>();
    s.ballLog = s.ball->AddComponent<ContactRecorder>();
    return s;
}

}  // namespace

// The ball walks in a quarter of a metre a step along x, from -4 to the turn and then to the
// end; the zone spans -1..1 and the ball's radius is 0.5. Stopping just clear of the zone, well
// inside its broadphase box, must end the pair too.
TEST(Trigger, SphereMovedThroughGivesOneEnterAndOneExitOnBothSides) {
    struct Walk {
        const char* what;
        float turn, end;
    };
    const Walk walks[] = {
        {"through, far away", 4.0f, 4.0f},
        {"through, just clear", 1.75f, 1.75f},
        {"in and back out", 0.0f, -1.75f},
    };
    for (const Walk& w : walks) {
        testing_support::WorldHarness h(testing_support::EngineOnly());
        Scene s = Build(h.world(), {-4.0f, 0.0f, 0.0f});
        const auto walkTo = [&](float from, float to) {
            const float stride = to > from ? 0.25f : -0.25f;
            for (int i = 0; i <= static_cast<int>(std::abs(to - from) / 0.25f); ++i) {
                s.ball->transform().SetLocalPosition({from + stride * i, 0.0f, 0.0f});
                h.StepFrames(1);
            }
        };
        walkTo(-4.0f, w.turn);
        walkTo(w.turn, w.end);
        h.StepFrames(3);  // resting where it stopped
        EXPECT_EQ(s.zoneLog->log, (Log{"enter Ball(Animal)", "exit Ball(Animal)"})) << w.what;
        EXPECT_EQ(s.ballLog->log, (Log{"enter Zone(attacktrigger)", "exit Zone(attacktrigger)"}))
            << w.what;
    }
}

TEST(Trigger, EnterComesOnTheStepAfterTheOverlapBegins) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Scene s = Build(h.world(), {-1.6f, 0.0f, 0.0f});  // 0.1 short of touching
    h.StepFrames(2);
    EXPECT_TRUE(s.zoneLog->log.empty());
    s.ball->transform().SetLocalPosition({-1.4f, 0.0f, 0.0f});  // now 0.1 inside
    h.StepFrames(1);
    EXPECT_EQ(s.zoneLog->log, (Log{"enter Ball(Animal)"}));
}

// Each way of switching the volume off, then on again, with the ball inside all along.
struct Switch {
    const char* name;
    std::function<void(Scene&, bool)> set;
};

class TriggerSwitch : public testing::TestWithParam<Switch> {};

TEST_P(TriggerSwitch, OnRaisesEnterOffRaisesNoExit) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Scene s = Build(h.world(), {0.3f, 0.0f, 0.0f});
    GetParam().set(s, false);
    h.StepFrames(3);
    EXPECT_TRUE(s.zoneLog->log.empty());
    GetParam().set(s, true);
    h.StepFrames(3);
    EXPECT_EQ(s.ballLog->log, (Log{"enter Zone(attacktrigger)"}));
    GetParam().set(s, false);
    h.StepFrames(3);
    GetParam().set(s, true);
    h.StepFrames(3);
    EXPECT_EQ(s.ballLog->log, (Log{"enter Zone(attacktrigger)", "enter Zone(attacktrigger)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitch,
    testing::Values(Switch{"Collider", [](Scene& s, bool on) { s.volume->SetEnabled(on); }},
                    Switch{"Object", [](Scene& s, bool on) { s.zone->SetActive(on); }},
                    Switch{"OtherSide", [](Scene& s, bool on) { s.ball->SetActive(on); }}),
    [](const testing::TestParamInfo<Switch>& info) { return std::string(info.param.name); });

TEST(Trigger, DestroyedColliderOrObjectRaisesNoExit) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Scene s = Build(h.world(), {0.0f, 0.0f, 0.0f});
    GameObject* other = h.world().CreateObject("Other");
    other->AddComponent<SphereCollider>();
    h.StepFrames(2);
    ASSERT_EQ(s.zoneLog->log.size(), 2u);
    h.world().Destroy(s.sphere);  // the ball's collider only
    h.world().Destroy(other);
    h.StepFrames(3);
    EXPECT_EQ(s.zoneLog->log, (Log{"enter Ball(Animal)", "enter Other(Untagged)"}));
}

// Bodies without a Rigidbody rest from their first step; a zone and a prop that never move
// still pair once, and stay paired.
TEST(Trigger, ZoneAndPropThatNeverMovePairOnce) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Scene s = Build(h.world(), {0.5f, 0.0f, 0.0f});
    h.StepFrames(30);
    EXPECT_EQ(s.zoneLog->log, (Log{"enter Ball(Animal)"}));
    EXPECT_EQ(engine::physics().TriggerContacts(*s.volume),
              (std::vector<engine::Collider*>{s.sphere}));
}

TEST(Trigger, TriggersDetectEachOther) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Scene s = Build(h.world(), {0.5f, 0.0f, 0.0f});
    s.sphere->isTrigger = true;
    h.StepFrames(2);
    EXPECT_EQ(s.zoneLog->log, (Log{"enter Ball(Animal)"}));
    EXPECT_EQ(s.ballLog->log, (Log{"enter Zone(attacktrigger)"}));
    EXPECT_EQ(engine::physics().TriggerContacts(*s.volume),
              (std::vector<engine::Collider*>{s.sphere}));
}

// A handler that destroys its own object at once must not break delivery to the rest.
TEST(Trigger, HandlerDestroyingItsObjectAtOnceIsSafe) {
    struct Vanish : engine::Component {
        void OnTriggerEnter(GameObject&) override {
            engine::world().DestroyImmediate(&gameObject());
        }
    };
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Scene s = Build(h.world(), {0.0f, 0.0f, 0.0f});
    s.ball->AddComponent<Vanish>();
    GameObject* second = h.world().CreateObject("Second");
    second->AddComponent<SphereCollider>();
    h.StepFrames(3);
    EXPECT_EQ(s.zoneLog->log, (Log{"enter Ball(Animal)", "enter Second(Untagged)"}));
}
