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
    wall->transform().localPosition = {0, 2, -3};
    wall->AddComponent<engine::BoxCollider>()->size = {10, 6, 0.5f};
    GameObject* zone = h.world().CreateObject("Zone");  // a trigger is no wall
    zone->transform().localPosition = {0, 1.5f, -1.5f};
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
