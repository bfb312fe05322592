/*
 * Spends a distance of speed times frame time along the current list of targets, passing several
 * in one frame if the distance allows. Update takes the goal from TargetPoint, moves, and lets
 * Advance choose the next index by the loop mode. Resume lifts a pause but does not restart a
 * finished walk.
 */
#include "platform/nav/WaypointMover.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"

namespace engine {

int WaypointMover::Count() const {
    return static_cast<int>(waypoints.empty() ? points.size() : waypoints.size());
}

bool WaypointMover::TargetPoint(int index, glm::vec3& out) const {
    if (waypoints.empty()) {
        out = points[index];
        return true;
    }
    GameObject* waypoint = waypoints[index].Get();
    if (!waypoint) return false;
    out = waypoint->transform().position();
    return true;
}

void WaypointMover::Start() {
    // Looked up once, so an agent added after Start does not change how the mover steers.
    groundPlaneOnly_ = gameObject().GetComponent<NavAgent>() != nullptr;
}

void WaypointMover::Update() {
    const int count = Count();
    if (paused_ || finished_ || count == 0 || speed <= 0.0f) return;
    // The lists are public and may have become shorter since the last frame.
    target_ = std::clamp(target_, 0, count - 1);
    const float dt = gameTime().deltaTime();
    float budget = speed * dt;
    // Several waypoints may be passed in one frame; each is reported. The cap keeps a list of
    // points in one place from spinning forever.
    for (int guard = 0; guard < count + 1 && budget > 0.0f && !finished_ && !paused_; ++guard) {
        glm::vec3 goal;
        if (!TargetPoint(target_, goal)) {  // a destroyed waypoint is skipped
            Advance();
            continue;
        }
        const glm::vec3 position = transform().position();
        if (groundPlaneOnly_) goal.y = position.y;
        const glm::vec3 offset = goal - position;
        const float distance = glm::length(offset);
        if (distance > budget) {
            // Here distance is greater than a positive budget, so the division cannot be by zero.
            transform().SetPosition(position + offset * (budget / distance));
            Face(offset, dt);
            return;
        }
        transform().SetPosition(goal);
        // The rest goes to the next leg: a budget of 1.0 with a point 0.4 away leaves 0.6.
        budget -= distance;
        const int reached = target_;
        // Advancing before the event lets a handler see the next target; if it pauses the mover,
        // the loop condition ends the walk there.
        Advance();
        reachedWaypoint.Invoke(reached);
    }
}

void WaypointMover::Advance() {
    const int count = Count();
    if (count <= 1) {  // one point: nothing to go round
        finished_ = true;
        return;
    }
    int next = target_ + step_;
    if (next >= 0 && next < count) {
        target_ = next;
        return;
    }
    switch (loop) {
        case WaypointLoop::Once:
            finished_ = true;
            break;
        case WaypointLoop::Loop:
            target_ = 0;
            break;
        case WaypointLoop::PingPong:
            // The end point is not visited twice: at index 2 of 3 the step becomes -1 and the
            // target 1. At least two points exist here, so the index stays in range.
            step_ = -step_;
            target_ += step_;
            break;
    }
}

void WaypointMover::Face(const glm::vec3& direction, float dt) {
    const glm::vec3 flat{direction.x, 0.0f, direction.z};
    if (glm::length(flat) < 1e-4f) return;
    const glm::vec3 forward = transform().forward();
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(flat.x, flat.z));
    // Wraps the difference to the shorter way round; adding 540 keeps fmod's input positive. From
    // 170 to -170 the difference is -340, which becomes 200 and then a turn of 20 degrees.
    float delta = std::fmod(wanted - current + 540.0f, 360.0f) - 180.0f;
    const float maxTurn = turnSpeed * dt;
    delta = std::clamp(delta, -maxTurn, maxTurn);
    transform().SetRotation(glm::angleAxis(glm::radians(current + delta), glm::vec3(0, 1, 0)));
}

}  // namespace engine
