#pragma once
// A camera that projects. The main one (isMain, enabled on an active object) is moved to the
// shown view (ActiveView) every LateUpdate, so its projections match the picture.
//
// Camera space is left-handed like the world: +X right, +Y up, +Z along the view. View() and
// Projection() are that convention's matrices, with OpenGL's -1..1 clip depth.
#include <glm/glm.hpp>

#include "platform/camera/CameraView.h"
#include "platform/object/Component.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool isMain = false;
    // Added to the position of a virtual camera's view while one is shown (a jolt the game
    // shakes the picture with); zero is a still picture.
    glm::vec3 shakeOffset{0.0f};

    // The main camera of the running engine's world, or nullptr.
    static Camera* Main();
    static Camera* MainOf(const World& world);

    // The lens in use: a virtual camera's while one is shown, else this camera's own.
    float CurrentFieldOfView() const {
        return shownFieldOfView_ > 0.0f ? shownFieldOfView_ : fieldOfView;
    }

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    // Pixels in the device screen (origin bottom left) and z = depth along the view direction
    // (negative behind the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
    // The ray from the near plane through a screen pixel.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen, const glm::vec2& screenSize) const;

    void LateUpdate() override;

  private:
    float shownFieldOfView_ = 0.0f;  // 0: no virtual camera shown
};

}  // namespace engine
