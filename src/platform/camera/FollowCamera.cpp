/*
 * Places an orbiting camera behind its target each frame. UpdatePose reads the player's turn, lets
 * ComeRound add the rig's own, builds the rotation from the two angles and shortens the reach
 * where a ray hits something. The rig's own turns go into both horizontal_ and autoTurned_, so
 * their difference remains the heading the player chose.
 */
#include "platform/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    // Into (-180, 180].
    float wrapped = std::fmod(degrees - 180.0f, 360.0f);
    // fmod keeps its input's sign, so results of zero or less move up a turn: 190 gives 10, then
    // -170; -180 gives 0, then 360, then 180.
    if (wrapped <= 0.0f) wrapped += 360.0f;
    return wrapped - 180.0f;
}

constexpr float kSwingDone = 3.0f;  // degrees from straight behind

}  // namespace

float FollowCamera::steeringHeading() const {
    return WrapDegrees(horizontal_ - autoTurned_);
}

void FollowCamera::SetAxis(float horizontal, float vertical) {
    // Any call counts as a turn by the player: it restarts the recentering delay and stops a
    // swing. A value that is not finite leaves its angle unchanged.
    sinceTurned_ = 0.0f;
    swinging_ = false;
    horizontal_ = std::isfinite(horizontal) ? WrapDegrees(horizontal) : horizontal_;
    // Sorted first, since std::clamp requires low not to exceed high.
    const float low = std::min(minPitch, maxPitch);
    const float high = std::max(minPitch, maxPitch);
    vertical_ = std::isfinite(vertical) ? std::clamp(vertical, low, high) : vertical_;
}

// True when the player turned the rig this frame.
bool FollowCamera::ReadInput() {
    Engine* engine = Engine::Current();
    if (!readInput || !engine) return false;
    // The stick gives a rate and is scaled by time; a drag is already a distance and is not.
    const float step = sensitivity * engine->time.deltaTime();
    const glm::vec2 drag = engine->input.lookDrag * degreesPerPixel;
    const float turn = engine->input.GetAxis("Mouse X") * step + drag.x;
    // Pushing the stick up (or dragging up) looks up, which lowers the pitch.
    const float tilt =
        (engine->input.GetAxis("Mouse Y") * step + drag.y) * (invertY ? -1.0f : 1.0f);
    // Without this return, SetAxis would restart the recentering delay on idle frames too.
    if (turn == 0.0f && tilt == 0.0f) return false;
    SetAxis(horizontal_ + turn, vertical_ - tilt);
    return true;
}

void FollowCamera::TurnByItself(float degrees) {
    horizontal_ = WrapDegrees(horizontal_ + degrees);
    autoTurned_ = WrapDegrees(autoTurned_ + degrees);
}

void FollowCamera::ComeRound(const GameObject& followed, bool turnedByPlayer) {
    Engine* engine = Engine::Current();
    const float dt = engine ? engine->time.deltaTime() : 0.0f;
    const glm::vec3 at = followed.transform().position();
    // The first frame has no earlier position and counts as no movement.
    const glm::vec3 moved = haveTargetPosition_ ? at - lastTargetPosition_ : glm::vec3(0.0f);
    lastTargetPosition_ = at;
    haveTargetPosition_ = true;
    if (dt <= 0.0f) return;  // paused
    if (!turnedByPlayer) sinceTurned_ += dt;
    const bool moving = glm::length(glm::vec2(moved.x, moved.z)) / dt > movingSpeed;
    const glm::vec3 facing = followed.transform().forward();
    // A target facing almost straight up or down has no usable heading.
    if (!moving || turnedByPlayer || facing.x * facing.x + facing.z * facing.z < 1e-6f) {
        swinging_ = false;
        return;
    }
    const float behind = glm::degrees(std::atan2(facing.x, facing.z));
    const float error = WrapDegrees(behind - horizontal_);
    // Once started, the swing goes all the way round.
    swinging_ = std::abs(error) >= swingAngle || (swinging_ && std::abs(error) > kSwingDone);
    // A swing starts at swingAngle (110) and lasts until 3 degrees are left; the step is capped at
    // the error, so it cannot overshoot.
    if (swinging_) {
        TurnByItself(std::copysign(std::min(swingSpeed * dt, std::abs(error)), error));
    } else if (sinceTurned_ >= recenterDelay) {
        // The exponential makes the easing independent of frame rate: at a rate of 2.5, a frame of
        // 0.1 seconds closes about 22% of the angle.
        TurnByItself(error * (1.0f - std::exp(-recenterRate * dt)));
    }
}

void FollowCamera::UpdatePose() {
    const bool turned = ReadInput();
    GameObject* followed = target.Get();
    if (!followed) return;
    ComeRound(*followed, turned);
    // Pitch applies first and heading second, so the camera tilts about its own right axis and
    // does not roll.
    const glm::quat rotation = glm::angleAxis(glm::radians(horizontal_), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(vertical_), glm::vec3(1, 0, 0));
    const glm::vec3 pivot = followed->transform().position() + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 back = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    float reach = std::max(distance, 0.0f);
    Engine* engine = Engine::Current();
    RaycastHit hit;
    QueryFilter filter;
    filter.ignore = followed;
    // A hit 4 metres out puts the camera at 3.8; one nearer than the margin puts it on the pivot.
    if (engine && reach > 0.0f &&
        PhysicsWorld::Of(*engine).Raycast(pivot, back, reach, collisionMask, hit, filter))
        reach = std::max(hit.distance - collisionMargin, 0.0f);
    transform().SetPosition(pivot + back * reach);
    transform().SetRotation(rotation);
}

}  // namespace engine
