// Dynamic bodies: falling onto static colliders with collision enter, impulses, and a body
// that stops being kinematic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using engine::GameObject;
using engine::Rigidbody;
using physics_test::ContactRecorder;
using Log = std::vector<std::string>;

namespace {

GameObject* Ground(engine::World& w) {
    GameObject* ground = w.CreateObject("Ground");
    ground->tag = "TargetHole";
    ground->transform().SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
    return ground;
}

GameObject* Ball(engine::World& w, glm::vec3 at) {
    GameObject* ball = w.CreateObject("Ball");
    ball->tag = "Ball";
    ball->transform().SetLocalPosition(at);
    ball->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    ball->AddComponent<Rigidbody>();
    return ball;
}

}  // namespace

TEST(Rigidbody, FallsOntoStaticBoxAndRaisesCollisionEnterOnceOnBothSides) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    auto* groundLog = Ground(h.world())->AddComponent<ContactRecorder>();
    GameObject* ball = Ball(h.world(), {0, 3, 0});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    h.StepSeconds(0.3f);
    EXPECT_LT(ball->transform().position().y, 3.0f - 0.3f);  // about g t^2 / 2 = 0.44
    EXPECT_TRUE(ballLog->log.empty());
    h.StepSeconds(3.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(ballLog->log, (Log{"hit Ground(TargetHole)"}));
    EXPECT_EQ(groundLog->log, (Log{"hit Ball(Ball)"}));
}

TEST(Rigidbody, ImpulsesMoveAndTurnABody) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    GameObject* ball = Ball(h.world(), {0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->useGravity = false;
    body->mass = 2.0f;
    body->AddImpulse({4, 0, 0});  // before the first step: kept until the body exists
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
    h.StepSeconds(1.0f);
    EXPECT_NEAR(ball->transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 5.0f, 1e-3f);
    // A push off the centre also turns it.
    body->AddForceAtPosition({0, 0, 2}, ball->transform().position() + glm::vec3(0.5f, 0, 0),
                             engine::ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    EXPECT_GT(glm::length(body->angularVelocity()), 0.1f);
}

// The tower's break: chunks stop being kinematic; one whose collider is switched off as well
// still falls, touching nothing.
TEST(Rigidbody, KinematicBodyHoldsUntilReleasedThenFalls) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Ground(h.world());
    auto chunk = [&](float x) {
        GameObject* o = h.world().CreateObject("Chunk");
        o->transform().SetLocalPosition({x, 4, 0});
        o->AddComponent<engine::BoxCollider>();
        o->AddComponent<Rigidbody>()->isKinematic = true;
        return o;
    };
    GameObject* landing = chunk(0.0f);
    GameObject* ghost = chunk(3.0f);
    h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(landing->transform().position().y, 4.0f);
    for (GameObject* o : {landing, ghost}) o->GetComponent<Rigidbody>()->isKinematic = false;
    ghost->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    h.StepSeconds(3.0f);
    EXPECT_NEAR(landing->transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost->transform().position().y, -20.0f);  // 4 - g 3^2 / 2 = -40
}

TEST(Rigidbody, KinematicColliderPushesABallAndBothHearIt) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Ground(h.world());
    GameObject* ball = Ball(h.world(), {0, 0.5f, 0});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    GameObject* lion = h.world().CreateObject("Lion");
    lion->tag = "Animal";
    lion->transform().SetLocalPosition({-3, 1, 0});
    lion->AddComponent<engine::CapsuleCollider>();
    h.StepSeconds(0.5f);  // the ball settles
    for (int i = 0; i < 60; ++i) {
        lion->transform().Translate({0.05f, 0.0f, 0.0f});
        h.StepFrames(1);
    }
    EXPECT_GT(ball->transform().position().x, 0.1f);
    EXPECT_EQ(std::count(ballLog->log.begin(), ballLog->log.end(), "hit Lion(Animal)"), 1);
}

// Until a body with mass exists the step neither works out islands nor the kinematic bodies'
// velocities; a ball dropped in later must still be pushed at the walker's own speed (not one
// made up from where the walker stood long before), and one dropped beside them lands and rests.
TEST(Rigidbody, BallDroppedAmongWalkersIsPushedAtTheirSpeedAndThenSleeps) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Ground(h.world());
    GameObject* lion = h.world().CreateObject("Lion");
    lion->transform().SetLocalPosition({-6, 1, 0});
    lion->AddComponent<engine::CapsuleCollider>();
    const glm::vec3 stride{0.05f, 0.0f, 0.0f};  // 3 m/s at 60 steps a second
    for (int i = 0; i < 40; ++i) {
        lion->transform().Translate(stride);
        h.StepFrames(1);
    }
    // Touched at the very next step: radii 0.5 each, 3 cm apart, and the lion walks 5 cm.
    GameObject* ball = Ball(h.world(), lion->transform().position() + glm::vec3(1.03f, -0.5f, 0));
    auto* body = ball->GetComponent<Rigidbody>();
    auto* dropped = Ball(h.world(), {5, 2, 5})->GetComponent<Rigidbody>();  // out of the way
    float fastest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        lion->transform().Translate(stride);
        h.StepFrames(1);
        fastest = std::max(fastest, glm::length(body->velocity()));
    }
    EXPECT_GT(ball->transform().position().x, 0.0f);
    EXPECT_LT(fastest, 8.0f);
    h.StepSeconds(4.0f);
    EXPECT_TRUE(dropped->IsSleeping());
}
