/*
 * Converts between world space and screen pixels, and keeps the main camera on the view being
 * shown. LateUpdate copies the pose and lens from ActiveView into the transform and
 * shownFieldOfView_; View, Projection and the screen conversions then work from those. Conversions
 * asked for before that frame's LateUpdate therefore still use the previous pose.
 */
#include "platform/camera/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {

constexpr float kNearlyZero = 1e-6f;

glm::vec2 DeviceScreen() {
    Engine* engine = Engine::Current();
    // Without a running engine a 1920 by 1080 screen is assumed. Sides of at least 1 keep
    // ScreenPointToRay from dividing by zero.
    const glm::ivec2 size = engine ? engine->device.screenSize : glm::ivec2(1920, 1080);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

float Aspect(const glm::vec2& screen) {
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

}  // namespace

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    return engine ? MainOf(engine->world) : nullptr;
}

Camera* Camera::MainOf(const World& world) {
    // With several cameras marked main, the first one found wins.
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->isMain) return c;
    return nullptr;
}

glm::mat4 Camera::View() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) *
                           glm::toMat4(transform().rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::Projection(float aspect) const {
    // The projection divides by the near plane's distance to the far one, so far is held slightly
    // beyond near.
    const float nearPlane = std::max(nearClip, kNearlyZero);
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(CurrentFieldOfView()), std::max(aspect, kNearlyZero),
                                 nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, DeviceScreen());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screen) const {
    const glm::vec4 eye = View() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = Projection(Aspect(screen)) * eye;
    // On the camera's own plane the point has no screen position; keep it finite.
    const float w = std::abs(clip.w) < kNearlyZero ? std::copysign(kNearlyZero, clip.w) : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // An ndc.x of 0.5 on a screen 1920 wide gives 0.75 * 1920 = 1440. Depth comes from eye space,
    // so it is in world units and not the clip range.
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, eye.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ScreenPointToRay(screen, DeviceScreen());
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel, const glm::vec2& screen) const {
    const glm::vec2 ndc = pixel / screen * 2.0f - 1.0f;
    const float halfHeight = std::tan(glm::radians(CurrentFieldOfView()) * 0.5f);
    const glm::vec3 local(ndc.x * halfHeight * Aspect(screen), ndc.y * halfHeight, 1.0f);
    const glm::quat rotation = transform().rotation();
    Ray ray;
    ray.direction = glm::normalize(rotation * local);
    // local has a z of exactly 1, so scaling it by nearClip lands on the near plane for off-centre
    // pixels too; the normalized direction would fall short.
    ray.origin = transform().position() + rotation * (local * nearClip);
    return ray;
}

void Camera::LateUpdate() {
    if (!isMain || MainOf(gameObject().world()) != this) return;
    const CameraView view = ActiveView(gameObject().world());
    if (view.source == this) {
        // Zero makes CurrentFieldOfView fall back to this camera's own lens. The transform stays
        // where the last virtual camera left it.
        shownFieldOfView_ = 0.0f;
        return;
    }
    transform().SetPosition(view.position);
    transform().SetRotation(view.rotation);
    // Held above 0, because 0 means that no virtual camera is shown.
    shownFieldOfView_ = std::max(view.fieldOfView, 1e-3f);
}

}  // namespace engine
