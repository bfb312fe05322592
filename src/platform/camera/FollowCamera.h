#pragma once
// A third-person rig: it orbits a target at distance, looking at a pivot height above the
// target's origin. horizontal is the heading and vertical the pitch (degrees, positive looks
// down); the input axes "Mouse X"/"Mouse Y" turn them at sensitivity degrees per second, and the
// game may set them. Walls and hills between the pivot and the wanted spot pull the camera in
// along that ray (non-trigger colliders on collisionMask; the target's own are skipped),
// collisionMargin short of the hit.
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class FollowCamera : public VirtualCamera {
  public:
    Ref<GameObject> target;
    float distance = 6.0f;
    float height = 1.5f;
    float sensitivity = 120.0f;  // degrees per second at a full axis
    bool readInput = true;
    float minPitch = -30.0f;
    float maxPitch = 75.0f;
    float collisionMargin = 0.2f;
    LayerMask collisionMask = kAllLayers;

    // Heading wraps into (-180, 180]; pitch is held between minPitch and maxPitch.
    void SetAxis(float horizontal, float vertical);
    float horizontalAxis() const { return horizontal_; }
    float verticalAxis() const { return vertical_; }

  protected:
    void UpdatePose() override;

  private:
    void ReadInput();

    float horizontal_ = 0.0f;
    float vertical_ = 15.0f;
};

}  // namespace engine
