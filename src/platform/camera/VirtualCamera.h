#pragma once
// A shot the main camera can show, ranked by priority. Its pose is its own transform, or, with
// follow set, the followed object's position plus followOffset; with lookAt set it turns to
// face that object.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/camera/CameraView.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace engine {

class VirtualCamera : public Component {
  public:
    int priority = 10;
    float fieldOfView = 60.0f;  // vertical, degrees
    Ref<GameObject> follow;
    glm::vec3 followOffset{0.0f};
    Ref<GameObject> lookAt;

    // The pose this camera shows this frame (worked out once per frame, on first ask).
    CameraView View();
    // Grows every time a virtual camera is switched on: ties go to the larger.
    std::uint64_t activationOrder() const { return activationOrder_; }

    void OnEnable() override;
    void LateUpdate() override;

  protected:
    // Places the transform for this frame.
    virtual void UpdatePose();

  private:
    void UpdateOncePerFrame();

    std::uint64_t activationOrder_ = 0;
    long updatedFrame_ = -1;
};

}  // namespace engine
