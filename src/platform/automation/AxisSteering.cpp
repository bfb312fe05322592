/*
 * Walks the lion to a target by setting the input axes. Each Walk call picks a point a short way
 * along the navmesh path, turns the direction to it into axis values relative to the camera, and
 * swaps in a sideways direction while the lion is stuck. The stuck counters advance once per call,
 * so Walk should be called once a frame.
 */
#include "platform/automation/AxisSteering.h"

#include <cmath>

#include "platform/animal/LionController.h"
#include "platform/engine/Engine.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {
// The lion heads for the point this far along the way, not for the next corner itself: a
// corner lies on the navmesh's edge, and heading straight at it from beside it the lion would
// only press along that edge.
constexpr float kLookAhead = 1.2f;
// Distance on the ground plane, while the two counts below are in calls of Walk.
constexpr float kMoved = 0.1f;
constexpr int kStillFrames = 30;
constexpr int kSidestepFrames = 15;
}  // namespace

glm::vec3 NextPathPoint(const glm::vec3& from, const glm::vec3& to) {
    Navigation* nav = Navigation::Find();
    // Without a navmesh the lion heads straight for the target.
    if (!nav || !nav->navMesh()) return to;
    const auto corners = nav->CalculatePath(from, to);
    float left = kLookAhead;
    for (size_t i = 1; i < corners.size(); ++i) {
        const glm::vec3 a = corners[i - 1], b = corners[i];
        const float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
        // With corners (0, 0), (1, 0) and (1, 5) in x and z, the first leg uses 1 of the 1.2, so
        // the point is 0.2 into the second: (1, 0.2).
        if (length >= left) return a + (b - a) * (left / length);
        left -= length;
    }
    return corners.empty() ? to : corners.back();
}

void SteerAxesTowards(Engine& engine, GameObject* lion, const glm::vec3& target) {
    glm::vec3 to = lion ? target - lion->transform().position() : glm::vec3(0.0f);
    to.y = 0.0f;
    // Also catches a null lion, whose offset is zero, before it is dereferenced below; normalizing
    // a zero vector would give NaN.
    if (glm::dot(to, to) < 1e-6f) {
        engine.input.SetAxis("Horizontal", 0.0f);
        engine.input.SetAxis("Vertical", 0.0f);
        return;
    }
    to = glm::normalize(to);
    float heading = 0.0f;
    if (auto* steering = lion->GetComponent<LionController>()) heading = steering->cameraHeading();
    const float yaw = glm::radians(heading);
    // Heading 0 faces +z with +x on the right. At 90 forward is +x, so a target towards +x gives
    // Vertical 1 and Horizontal 0.
    const glm::vec3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    const glm::vec3 right{std::cos(yaw), 0.0f, -std::sin(yaw)};
    engine.input.SetAxis("Vertical", glm::dot(to, forward));
    engine.input.SetAxis("Horizontal", glm::dot(to, right));
}

void AxisWalker::Walk(Engine& engine, GameObject& lion, const glm::vec3& to) {
    const glm::vec3 at = lion.transform().position();
    glm::vec3 next = NextPathPoint(at, to);
    if (Stuck(at)) {
        const glm::vec3 ahead = next - at;
        // The direction ahead turned a quarter to one side: facing +z, the plus sign gives -x, the
        // left.
        next = at + glm::vec3(-ahead.z, 0.0f, ahead.x) * (sidestepLeft_ ? 1.0f : -1.0f);
    }
    SteerAxesTowards(engine, &lion, next);
}

bool AxisWalker::Stuck(const glm::vec3& at) {
    // The call that starts a sidestep returns true and so do the next 14, which makes 15 frames in
    // all.
    if (sidestep_ > 0) return --sidestep_ > 0;
    // Measured from the last marked spot, not the last frame, so slow progress adds up and still
    // counts as moving.
    const glm::vec2 moved{at.x - lastAt_.x, at.z - lastAt_.z};
    if (glm::length(moved) > kMoved) {
        lastAt_ = at;
        stillFrames_ = 0;
        return false;
    }
    if (++stillFrames_ < kStillFrames) return false;
    stillFrames_ = 0;
    sidestep_ = kSidestepFrames;
    // Switches sides each time, so if one side fails the next attempt tries the other.
    sidestepLeft_ = !sidestepLeft_;
    return true;
}

}  // namespace engine
