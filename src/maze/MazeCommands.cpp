// Automation of maze play: `solve-maze` plays the current maze level to its end point with
// nothing but the lion's movement axes, as a player with a stick would: stage by stage it
// walks behind the ball, pushes it into its hole, walks into the door that opens, and at the
// end walks onto the end point. `solve-maze keys` plays the same way with the movement keys
// alone (eight directions, real key events in a window), as a player at the keyboard does.
#include <cmath>
#include <memory>
#include <string>

#include "maze/GateAnim.h"
#include "maze/LevelManager_MazeMode.h"
#include "platform/automation/AxisSteering.h"
#include "platform/automation/KeyChaser.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace {

using engine::GameObject;
using engine::ScriptCall;
using engine::ScriptResult;

constexpr float kSolveTimeout = 600.0f;  // seconds before solve-maze gives up on a level
constexpr float kBehindBall = 1.5f;      // where the lion stands to push, behind the centre
constexpr float kInLine = 0.4f;          // how far off the push line still pushes straight
constexpr float kDoorWait = 1.0f;        // standing at a shut door this long: step back, retry
constexpr float kStepBack = 4.0f;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

class MazeSolver {
  public:
    MazeSolver(engine::Engine& engine, bool byKeys) : engine_(engine), byKeys_(byKeys) {}

    // One frame of play; true once the level is completed (or the scene has gone).
    bool Tick() {
        LevelManager_MazeMode* flow = LevelManager_MazeMode::instance.Get();
        GameObject* lion = flow ? flow->player.Get() : nullptr;
        GameObject* level = flow && static_cast<size_t>(flow->LevelNo) < flow->Levels.size()
                                ? flow->Levels[static_cast<size_t>(flow->LevelNo)].Get()
                                : nullptr;
        if (!flow || !lion || !level || flow->isCompleted) return Finish();
        const std::string n = std::to_string(stage_ + 1);
        GameObject* door = level->Find("Pieces/Door " + n);
        GateAnim* gate = door ? door->GetComponent<GateAnim>() : nullptr;
        if (gate && gate->isOpen()) {
            ++stage_;
            return false;
        }
        if (!gate) {
            if (GameObject* end = level->Find("Pieces/EndPoint"))
                Walk(*lion, end->transform().position());
            return false;
        }
        GameObject* ball = level->Find("Pieces/Ball " + n);
        GameObject* hole = level->Find("Pieces/Hole " + n);
        if (ball && hole && !ball->IsDestroying())
            Push(*lion, ball->transform().position(), hole->transform().position());
        else
            OpenDoor(*lion, door->transform().position(),
                     hole ? hole->transform().position() : lion->transform().position());
        return false;
    }

  private:
    bool Finish() {
        if (byKeys_)
            keys_.ReleaseAll(engine_);
        else
            engine::SteerAxesTowards(engine_, nullptr, {});
        return true;
    }

    void Walk(GameObject& lion, const glm::vec3& to) {
        if (byKeys_)
            keys_.Step(engine_, lion, engine::NextPathPoint(lion.transform().position(), to));
        else
            walker_.Walk(engine_, lion, to);
    }

    // Straight at a point, with no way to find round the walls.
    void Head(GameObject& lion, const glm::vec3& to) {
        if (byKeys_)
            keys_.Step(engine_, lion, to);
        else
            engine::SteerAxesTowards(engine_, &lion, to);
    }

    // Behind the ball, in line with the hole: walk on through it; else walk round to there.
    void Push(GameObject& lion, const glm::vec3& ball, const glm::vec3& hole) {
        doorTime_ = 0.0f;
        const glm::vec3 toHole = Flat(hole - ball);
        if (glm::length(toHole) < 1e-3f) return;
        const glm::vec3 dir = glm::normalize(toHole);
        const glm::vec3 fromBall = Flat(lion.transform().position() - ball);
        const float along = glm::dot(fromBall, dir);
        const float aside = glm::length(fromBall - dir * along);
        if (along < -0.5f && along > -kBehindBall - 1.0f && aside < kInLine)
            Head(lion, hole);
        else
            Walk(lion, ball - dir * kBehindBall);
    }

    // The ball is in: walk into the door. Already standing in its reach when the ball went in,
    // the lion must leave and come back for the door to notice it.
    void OpenDoor(GameObject& lion, const glm::vec3& door, const glm::vec3& away) {
        const float gap = glm::length(Flat(door - lion.transform().position()));
        if (steppingBack_) {
            if (gap > kStepBack) steppingBack_ = false;
            Walk(lion, away);
            return;
        }
        if (gap < 2.5f) doorTime_ += engine_.time.deltaTime();
        if (doorTime_ > kDoorWait) {
            steppingBack_ = true;
            doorTime_ = 0.0f;
        }
        Walk(lion, door);
    }

    engine::Engine& engine_;
    bool byKeys_;
    engine::AxisWalker walker_;
    engine::KeyChaser keys_;
    int stage_ = 0;
    float doorTime_ = 0.0f;
    bool steppingBack_ = false;
};

ScriptResult SolveMaze(ScriptCall& call) {
    const bool byKeys = call.args.size() == 1 && call.args[0] == "keys";
    if (!call.args.empty() && !byKeys) return ScriptResult::Fail("usage: solve-maze [keys]");
    if (!LevelManager_MazeMode::instance)
        return ScriptResult::Fail("solve-maze: no maze level is being played");
    auto solver = std::make_shared<MazeSolver>(call.engine, byKeys);
    ScriptResult r;
    r.waitUntil = [solver] { return solver->Tick(); };
    r.timeoutSeconds = kSolveTimeout;
    r.timeoutMessage = "solve-maze: the maze was not solved";
    return r;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::ScriptCommands::Get().Register("solve-maze", "solve-maze [keys]", SolveMaze);
    return true;
}();

}  // namespace
