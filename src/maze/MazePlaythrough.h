#pragma once
// Plays the maze level in progress to its end point, as a player with a stick or at the
// keyboard would: stage by stage it walks behind the ball (along the way the guide line
// shows), pushes it into its hole, walks into the door that opens, and at the end walks onto
// the end point. With keys it holds the movement keys alone (real key events in a window);
// lining the ball up and pushing it, the keys of two neighbouring directions take turns so
// the lion's way bends to the push line, as a player's short taps do.
#include <optional>

#include "platform/automation/AxisSteering.h"
#include "platform/automation/KeyChaser.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// What the lion goes by in one frame: a ball still out and its hole (pushed in first), the
// stage at hand's shut door, and else the way to the end point.
struct MazeView {
    engine::GameObject* lion = nullptr;
    bool over = false;  // the level is completed, or the scene has gone
    std::optional<glm::vec3> door;
    std::optional<glm::vec3> ball;
    std::optional<glm::vec3> hole;
    std::optional<glm::vec3> end;
};

class MazePlaythrough {
  public:
    MazePlaythrough(engine::Engine& engine, bool byKeys) : engine_(engine), byKeys_(byKeys) {}

    // One frame of play, finding the pieces by the names the level gives them; true once the
    // level is completed (or the scene has gone).
    bool Tick();
    // One frame of play by what the caller sees; true once the view says it is over.
    bool Play(const MazeView& view);
    // Lets go of every key and axis.
    bool Finish();

  private:
    MazeView ViewByNames();
    void Walk(engine::GameObject& lion, const glm::vec3& to);
    void Head(engine::GameObject& lion, const glm::vec3& to);
    void Push(engine::GameObject& lion, const glm::vec3& ball, const glm::vec3& hole);
    void OpenDoor(engine::GameObject& lion, const glm::vec3& door, const glm::vec3& away);

    engine::Engine& engine_;
    bool byKeys_;
    engine::AxisWalker walker_;
    engine::KeyChaser keys_;
    int stage_ = 0;
    float doorTime_ = 0.0f;
    bool steppingBack_ = false;
    bool lining_ = false;
    glm::vec3 lastBall_{0.0f};  // where the ball was when it last moved
    double ballMovedAt_ = 0.0;  // game time
    double bumpUntil_ =
        -1.0;  // game time  // with keys: lining up behind the ball with careful steps
};
