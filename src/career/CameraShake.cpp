/*
 * Moves the main camera's shakeOffset while a jolt runs down. Jolt reaches the one shake through
 * instance, set in Awake, and restarts its clock; Update counts it down and clears the offset at
 * the end.
 */
#include "career/CameraShake.h"

#include <cmath>

#include "core/AccessibilityPrefs.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace {

constexpr float kWobblesPerSecond = 23.0f;

}  // namespace

void CameraShake::Jolt(float metres, float seconds) {
    CameraShake* shake = instance.Get();
    // A duration of zero must stop here, because Update divides by seconds_.
    if (!shake || !accessibility::ScreenShake() || seconds <= 0.0f) return;
    shake->metres_ = metres;
    shake->seconds_ = shake->left_ = seconds;
}

void CameraShake::Awake() {
    instance = this;
}

// Two wobbles at unrelated rates, so the picture shakes rather than sways.
void CameraShake::Update() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    if (left_ > 0.0f && !accessibility::ScreenShake()) left_ = 0.0f;
    if (left_ <= 0.0f) {
        camera->shakeOffset = glm::vec3(0.0f);
        return;
    }
    const float dt = engine::gameTime().deltaTime();
    left_ -= dt;
    phase_ += dt * kWobblesPerSecond;
    // Fades in a straight line: a 0.18 m jolt of 0.35 s is down to 0.09 m with 0.175 s left.
    const float size = metres_ * std::max(left_, 0.0f) / seconds_;
    camera->shakeOffset =
        size * glm::vec3(std::sin(phase_ * 6.283f), std::sin(phase_ * 4.1f + 1.3f), 0.0f);
}
