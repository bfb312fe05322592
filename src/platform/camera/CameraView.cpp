/*
 * Chooses what the picture shows: the main camera's values are filled in first, then the winning
 * virtual camera overwrites pose, lens and source.
 */
#include "platform/camera/CameraView.h"

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

VirtualCamera* Shown(const World& world) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : world.FindObjectsOfType<VirtualCamera>()) {
        // Two cameras of priority 10 with activation orders 3 and 5: the one with 5 wins.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

}  // namespace

CameraView ActiveView(const World& world) {
    CameraView view;
    const Camera* main = Camera::MainOf(world);
    if (main) {
        view.position = main->transform().position();
        view.rotation = main->transform().rotation();
        // Not CurrentFieldOfView(), which may still hold the lens of a virtual camera shown last
        // frame.
        view.fieldOfView = main->fieldOfView;
        view.nearClip = main->nearClip;
        view.farClip = main->farClip;
        view.source = main;
    }
    if (VirtualCamera* shot = Shown(world)) {
        // View() brings the shot's pose up to date if its own LateUpdate has not run yet this
        // frame.
        const CameraView own = shot->View();
        view.position = own.position + (main ? main->shakeOffset : glm::vec3(0.0f));
        view.rotation = own.rotation;
        view.fieldOfView = own.fieldOfView;
        view.source = shot;
    }
    return view;
}

}  // namespace engine
