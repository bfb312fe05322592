#pragma once
// Chasing with the keyboard alone, as a player watching the screen does. Each frame it holds
// the movement keys of the one of eight directions nearest to where the target lies from the
// lion, seen along the camera's heading; Shift while the target is more than a few steps
// away; and, when something holds the lion up, Space and a sidestep. The keys go out through
// SendKey (in a window real key events), so the lion, the camera and the HUD see nothing but
// a player's keys.
#include <set>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Engine;
class GameObject;

// The movement keys for a bearing in degrees (0 straight along the camera's heading, + to
// its right). A bearing within `slack` degrees of the sector of the keys held now keeps them,
// so the keys do not flicker on a sector's edge.
std::set<std::string> MovementKeysFor(float bearingDegrees, const std::set<std::string>& held,
                                      float slackDegrees = 8.0f);

class KeyChaser {
  public:
    // One frame of the chase after target.
    void Step(Engine& engine, GameObject& lion, const glm::vec3& target);
    // One frame of careful steering at target, at walking pace: the keys of the two
    // directions either side of its bearing take turns, each for its share of the frames, so
    // that the lion's way bends to the bearing itself rather than to the nearest of eight.
    // Within `stopWithin` metres it lets go of the keys.
    void StepFine(Engine& engine, GameObject& lion, const glm::vec3& target,
                  float stopWithin = 0.0f);
    // Presses a key now and lets go of it at the next Step.
    void Tap(Engine& engine, const std::string& key);
    // Lets go of every key it holds.
    void ReleaseAll(Engine& engine);

  private:
    void Hold(Engine& engine, const std::set<std::string>& wanted);
    bool HeldUp(const glm::vec3& at, double now);

    std::set<std::string> held_;
    std::set<std::string> tapped_;
    glm::vec3 lastAt_{0.0f};
    double lastMoved_ = -1.0;      // game time the lion last made headway
    double sidestepUntil_ = -1.0;  // game time
    bool sidestepRight_ = false;
    float dutyOwed_ = 0.0f;  // StepFine: frames owed to the second of its two directions
};

}  // namespace engine
