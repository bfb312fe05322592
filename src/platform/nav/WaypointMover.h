#pragma once
// Walks its object along a list of points (or of waypoint objects, followed where they are
// now) at a steady speed, straight from one to the next. On an object that also has a
// navigation agent the agent owns the height (it keeps the object on the navmesh): the mover
// steers on the ground plane only, and a waypoint counts as reached from above or below.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

namespace engine {

class GameObject;

enum class WaypointLoop { Once, Loop, PingPong };

class WaypointMover : public Component {
  public:
    std::vector<glm::vec3> points;
    std::vector<Ref<GameObject>> waypoints;  // used instead of points when not empty
    float speed = 2.0f;
    float turnSpeed = 360.0f;  // degrees per second; the object faces where it walks
    WaypointLoop loop = WaypointLoop::Loop;

    // Raised with the index of each waypoint reached.
    Event<int> reachedWaypoint;

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    bool finished() const { return finished_; }
    int targetIndex() const { return target_; }

    void Start() override;
    void Update() override;

  private:
    int Count() const;
    bool TargetPoint(int index, glm::vec3& out) const;
    void Advance();
    void Face(const glm::vec3& direction, float dt);

    bool groundPlaneOnly_ = false;  // a navigation agent owns the height
    int target_ = 0;
    int step_ = 1;  // +1 forward, -1 back (ping-pong)
    bool paused_ = false;
    bool finished_ = false;
};

}  // namespace engine
