/*
 * Works out a shot's pose at most once per engine frame, whether LateUpdate or a call to View()
 * comes first.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {

std::uint64_t gActivations = 0;

long CurrentFrame() {
    Engine* engine = Engine::Current();
    return engine ? engine->time.frameCount() : -1;
}

}  // namespace

void VirtualCamera::OnEnable() {
    // Enabling a camera again gives it a new, larger number, so it wins ties once more.
    activationOrder_ = ++gActivations;
}

void VirtualCamera::LateUpdate() {
    UpdateOncePerFrame();
}

CameraView VirtualCamera::View() {
    UpdateOncePerFrame();
    CameraView view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.fieldOfView = fieldOfView;
    view.source = this;
    return view;
}

void VirtualCamera::UpdateOncePerFrame() {
    const long frame = CurrentFrame();
    // Without an engine the frame is -1 and the pose is worked out on every call.
    if (frame == updatedFrame_ && frame >= 0) return;
    // Stamped before UpdatePose, so that asking for View() from inside it does not recurse.
    updatedFrame_ = frame;
    UpdatePose();
}

void VirtualCamera::UpdatePose() {
    // Moves before turning, so that lookAt aims from the new position.
    if (GameObject* followed = follow.Get())
        transform().SetPosition(followed->transform().position() + followOffset);
    if (GameObject* target = lookAt.Get()) transform().LookAt(target->transform().position());
}

}  // namespace engine
