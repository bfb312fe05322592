// The follow rig: orbit from its axes and input, and pulling in before walls.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/FollowCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/WorldHarness.h"

using engine::FollowCamera;
using engine::GameObject;

namespace {

struct Rig {
    GameObject* lion;
    FollowCamera* camera;
};

Rig Build(engine::World& w) {
    Rig r{};
    r.lion = w.CreateObject("Lion");
    r.lion->AddComponent<engine::CapsuleCollider>()->center = {0, 1, 0};
    r.camera = w.CreateObject("followCamera")->AddComponent<FollowCamera>();
    r.camera->target = r.lion;
    r.camera->distance = 6.0f;
    r.camera->height = 1.5f;
    r.camera->SetAxis(0.0f, 0.0f);  // level, behind the lion (at -Z)
    return r;
}

}  // namespace

TEST(FollowCamera, OrbitsAtDistanceFromItsAxesAndInput) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Rig r = Build(h.world());
    h.StepFrames(1);
    const glm::vec3 behind = r.camera->transform().position();
    EXPECT_NEAR(behind.z, -6.0f, 1e-4f);
    EXPECT_NEAR(behind.y, 1.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(r.camera->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);

    r.camera->SetAxis(90.0f, 30.0f);  // heading +X, looking down
    h.StepFrames(1);
    const glm::vec3 p = r.camera->transform().position();
    EXPECT_NEAR(p.x, -6.0f * std::cos(glm::radians(30.0f)), 1e-3f);
    EXPECT_NEAR(p.y, 1.5f + 6.0f * std::sin(glm::radians(30.0f)), 1e-3f);

    r.camera->SetAxis(540.0f, 500.0f);  // heading wraps, pitch is held at its limit
    EXPECT_NEAR(r.camera->horizontalAxis(), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(r.camera->verticalAxis(), r.camera->maxPitch);

    r.camera->SetAxis(0.0f, 0.0f);
    h.engine().input.SetAxis("Mouse X", 1.0f);
    h.StepSeconds(0.5f);
    EXPECT_NEAR(r.camera->horizontalAxis(), 0.5f * r.camera->sensitivity, 1.0f);
}

TEST(FollowCamera, WallBehindTheLionPullsTheCameraInFrontOfIt) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Rig r = Build(h.world());
    auto* main = h.world().CreateObject("Main Camera")->AddComponent<engine::Camera>();
    main->isMain = true;
    GameObject* wall = h.world().CreateObject("Wall");
    wall->transform().SetLocalPosition({0, 2, -3});
    wall->AddComponent<engine::BoxCollider>()->size = {10, 6, 0.5f};
    GameObject* zone = h.world().CreateObject("Zone");  // a trigger is no wall
    zone->transform().SetLocalPosition({0, 1.5f, -1.5f});
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    h.StepFrames(1);
    const float z = r.camera->transform().position().z;
    EXPECT_GT(z, -2.75f);  // on the lion's side of the wall face
    EXPECT_NEAR(z, -2.75f + r.camera->collisionMargin, 1e-3f);
    EXPECT_NEAR(main->transform().position().z, z, 1e-5f);  // and the main camera shows it

    wall->SetActive(false);
    h.StepFrames(1);
    EXPECT_NEAR(r.camera->transform().position().z, -6.0f, 1e-4f);
}

namespace {

// The lion walks along its heading at 4 m/s for the given seconds.
void Walk(testing_support::WorldHarness& h, GameObject* lion, float headingDegrees, float seconds) {
    lion->transform().SetEulerAngles({0.0f, headingDegrees, 0.0f});
    const float r = glm::radians(headingDegrees);
    const glm::vec3 step = glm::vec3(std::sin(r), 0.0f, std::cos(r)) * (4.0f / 60.0f);
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
        lion->transform().SetPosition(lion->transform().position() + step);
        h.StepFrames(1);
    }
}

}  // namespace

TEST(FollowCamera, ADragTurnsAQuarterRoundPer150PixelsWhateverTheFrameRate) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Rig r = Build(h.world());
    h.engine().input.lookDrag = {50.0f, 0.0f};
    h.StepFrames(3);  // 150 pixels over three frames
    h.engine().input.lookDrag = {};
    EXPECT_NEAR(r.camera->horizontalAxis(), 90.0f, 1e-3f);
    EXPECT_NEAR(r.camera->steeringHeading(), 90.0f, 1e-3f) << "the player's own turn";
}

TEST(FollowCamera, ComesBackBehindAMovingLionAfterItWasLeftAlone) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Rig r = Build(h.world());
    r.camera->SetAxis(60.0f, 15.0f);  // the player looked to the side
    Walk(h, r.lion, 0.0f, 1.2f);
    EXPECT_NEAR(r.camera->horizontalAxis(), 60.0f, 1e-3f) << "not within 1.5 s of the turn";
    Walk(h, r.lion, 0.0f, 2.0f);
    EXPECT_LT(std::abs(r.camera->horizontalAxis()), 10.0f) << "eased back behind";
    EXPECT_NEAR(r.camera->steeringHeading(), 60.0f, 1e-3f) << "held keys keep their way";
    r.camera->ResetSteering();
    EXPECT_NEAR(r.camera->steeringHeading(), r.camera->horizontalAxis(), 1e-4f);

    // A lion standing still leaves the camera where the player put it.
    r.camera->SetAxis(60.0f, 15.0f);
    h.StepSeconds(3.0f);
    EXPECT_NEAR(r.camera->horizontalAxis(), 60.0f, 1e-3f);
}

TEST(FollowCamera, SwingsRoundWithinASecondWhenTheLionRunsTowardIt) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Rig r = Build(h.world());
    Walk(h, r.lion, 180.0f, 1.0f);  // straight at the camera, which looks along +Z
    EXPECT_GT(std::abs(r.camera->horizontalAxis()), 175.0f);
}
