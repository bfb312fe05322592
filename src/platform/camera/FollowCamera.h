#pragma once
// A third-person rig: it orbits a target at distance, looking at a pivot height above the
// target's origin. horizontal is the heading and vertical the pitch (degrees, positive looks
// down); the input axes "Mouse X"/"Mouse Y" (a stick) turn them at sensitivity degrees per
// second, a camera drag (Input::lookDrag) at degreesPerPixel, and the game may set them. Walls
// and hills between the pivot and the wanted spot pull the camera in along that ray
// (non-trigger colliders on collisionMask; the target's own are skipped), collisionMargin
// short of the hit.
//
// While the target moves, the rig comes round behind it by itself: it eases back once the
// player has not turned it for recenterDelay seconds, and swings round at once (at swingSpeed)
// when the target runs toward it. Those turns of its own are not the player's: steeringHeading()
// leaves them out, so movement keys held meanwhile keep their direction on the ground instead
// of chasing the camera round; ResetSteering() (the lion does it when its keys change) makes
// the two agree again.
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class FollowCamera : public VirtualCamera {
  public:
    Ref<GameObject> target;
    float distance = 6.0f;
    float height = 1.5f;
    float sensitivity = 120.0f;    // degrees per second at a full axis
    float degreesPerPixel = 0.6f;  // a drag of 150 pixels turns a quarter round
    bool invertY = false;          // pushing the stick up (or dragging up) looks down
    float recenterDelay = 1.5f;    // seconds without a turn before easing back behind
    float recenterRate = 2.5f;     // of the angle left, per second (exponential easing)
    float swingAngle = 110.0f;     // the target heads this far from the view: toward us
    float swingSpeed = 270.0f;     // degrees per second of that swing
    float movingSpeed = 0.5f;      // metres per second from which the target counts as moving
    bool readInput = true;
    float minPitch = -30.0f;
    float maxPitch = 75.0f;
    float collisionMargin = 0.2f;
    LayerMask collisionMask = kAllLayers;

    // Heading wraps into (-180, 180]; pitch is held between minPitch and maxPitch.
    void SetAxis(float horizontal, float vertical);
    float horizontalAxis() const { return horizontal_; }
    float verticalAxis() const { return vertical_; }
    // The heading the player has chosen: horizontalAxis without the rig's own turns since the
    // last ResetSteering.
    float steeringHeading() const;
    void ResetSteering() { autoTurned_ = 0.0f; }

  protected:
    void UpdatePose() override;

  private:
    bool ReadInput();
    void ComeRound(const GameObject& followed, bool turnedByPlayer);
    void TurnByItself(float degrees);

    float horizontal_ = 0.0f;
    float vertical_ = 15.0f;
    float autoTurned_ = 0.0f;
    float sinceTurned_ = 0.0f;  // seconds of game time since the player last turned
    glm::vec3 lastTargetPosition_{0.0f};
    bool haveTargetPosition_ = false;
    bool swinging_ = false;
};

}  // namespace engine
