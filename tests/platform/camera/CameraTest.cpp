// Which view is shown, the main camera following it, and projection with depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "support/WorldHarness.h"

using engine::Camera;
using engine::GameObject;
using engine::VirtualCamera;

namespace {

Camera* MainCamera(engine::World& w) {
    GameObject* o = w.CreateObject("Main Camera");
    o->transform().SetLocalPosition({0, 1, -10});
    auto* camera = o->AddComponent<Camera>();
    camera->isMain = true;
    return camera;
}

VirtualCamera* Shot(engine::World& w, const std::string& name, int priority, float x) {
    GameObject* o = w.CreateObject(name);
    o->transform().SetLocalPosition({x, 2, 0});
    auto* shot = o->AddComponent<VirtualCamera>();
    shot->priority = priority;
    return shot;
}

const std::string& ShownName(engine::World& w) {
    static const std::string none = "none";
    const engine::CameraView view = engine::ActiveView(w);
    return view.source ? view.source->gameObject().name : none;
}

}  // namespace

TEST(CameraSelection, HighestActivePriorityWinsTiesGoToTheLastActivated) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    engine::World& w = h.world();
    Camera* main = MainCamera(w);
    EXPECT_EQ(ShownName(w), "Main Camera");  // no virtual camera: the main camera's own

    VirtualCamera* follow = Shot(w, "Follow", 10, 1);
    VirtualCamera* cut = Shot(w, "Cut", 20, 2);
    VirtualCamera* other = Shot(w, "Other", 10, 3);
    EXPECT_EQ(ShownName(w), "Cut");
    cut->gameObject().SetActive(false);
    EXPECT_EQ(ShownName(w), "Other");  // tie with Follow, activated later
    follow->gameObject().SetActive(false);
    follow->gameObject().SetActive(true);
    EXPECT_EQ(ShownName(w), "Follow");  // switched on again: now the latest
    follow->SetEnabled(false);
    other->gameObject().SetActive(false);
    EXPECT_EQ(ShownName(w), "Main Camera");
    cut->gameObject().SetActive(true);

    // The main camera moves to the shown view and projects with its lens.
    cut->fieldOfView = 35.0f;
    h.StepFrames(1);
    EXPECT_EQ(main->transform().position(), glm::vec3(2, 2, 0));
    EXPECT_FLOAT_EQ(main->CurrentFieldOfView(), 35.0f);
    cut->gameObject().SetActive(false);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(main->CurrentFieldOfView(), main->fieldOfView);
}

TEST(CameraSelection, InactiveMainCameraIsNoMainCamera) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Camera* main = MainCamera(h.world());
    main->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(ShownName(h.world()), "none");
    main->gameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), main);
}

TEST(CameraProjection, ScreenPointsAndDepth) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    h.engine().device.screenSize = {1000, 500};
    Camera* camera = MainCamera(h.world());
    camera->transform().SetLocalPosition({0, 0, 0});
    struct Case {
        glm::vec3 world;
        float x, y, depth;
    };
    const float edge = std::tan(glm::radians(30.0f)) * 10.0f;  // top edge at 10 ahead
    const Case cases[] = {
        {{0, 0, 10}, 500, 250, 10},
        {{0, edge, 10}, 500, 500, 10},
        {{0, -edge * 0.5f, 10}, 500, 125, 10},
        {{edge, 0, 10}, 750, 250, 10},  // aspect 2: the width sees twice as far
        {{0, 0, -5}, 500, 250, -5},     // behind the camera
    };
    for (const Case& c : cases) {
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.x, 0.01f);
        EXPECT_NEAR(screen.y, c.y, 0.01f);
        EXPECT_NEAR(screen.z, c.depth, 1e-4f);
    }
    // Turned to face -Z, the same point behind is now in front.
    camera->transform().SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, -5}).z, 5.0f, 1e-4f);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, 10}).z, 0.0f);
    // A ray through a pixel passes through the world point that projects there.
    const engine::Ray ray = camera->ScreenPointToRay({750, 250});
    const glm::vec3 along = ray.origin + ray.direction * 20.0f;
    const glm::vec3 back = camera->WorldToScreenPoint(along);
    EXPECT_NEAR(back.x, 750, 0.01f);
    EXPECT_NEAR(back.y, 250, 0.01f);
}
