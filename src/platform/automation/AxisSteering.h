#pragma once
// Steering the player's animal from automation with the movement axes only, as a player at
// the keyboard would.
#include <glm/glm.hpp>

namespace engine {

class Engine;
class GameObject;

// The next point to head for on the navmesh way from `from` to `to` (to itself when there is
// no way or no navmesh).
glm::vec3 NextPathPoint(const glm::vec3& from, const glm::vec3& to);
// Points the axes from the lion towards target as seen from its camera; no lion: axes to 0.
void SteerAxesTowards(Engine& engine, GameObject* lion, const glm::vec3& target);

// Walks the lion along the navmesh's way to a target, frame by frame. Pressed into a corner
// of the navmesh (it has not moved for half a second) it sidesteps a moment, as a player would.
class AxisWalker {
  public:
    void Walk(Engine& engine, GameObject& lion, const glm::vec3& to);

  private:
    bool Stuck(const glm::vec3& at);

    glm::vec3 lastAt_{0.0f};
    int stillFrames_ = 0;
    int sidestep_ = 0;
    bool sidestepLeft_ = false;
};

}  // namespace engine
