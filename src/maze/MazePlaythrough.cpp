#include "maze/MazePlaythrough.h"

#include <string>

#include "maze/GateAnim.h"
#include "maze/LevelManager_MazeMode.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace {

using engine::GameObject;

constexpr float kBehindBall = 1.5f;  // where the lion stands to push, behind the centre
constexpr float kInLine = 0.4f;      // how far off the push line still pushes straight
constexpr float kDoorWait = 1.0f;    // standing at a shut door this long: step back, retry
constexpr float kStepBack = 4.0f;
// With keys: this near the spot behind the ball, the lion lines up with careful steps.
constexpr float kCarefulWithin = 2.5f;
constexpr float kLinedUp = 0.15f;      // metres from the spot behind the ball that will do
constexpr float kBallMoved = 0.3f;     // metres a ball must move ...
constexpr double kBallStillFor = 4.0;  // ... in this many game seconds, or it is bumped
constexpr double kBumpFor = 1.0;       // game seconds of walking straight into the ball

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

bool MazePlaythrough::Tick() {
    return Play(ViewByNames());
}

MazeView MazePlaythrough::ViewByNames() {
    MazeView view;
    LevelManager_MazeMode* flow = LevelManager_MazeMode::instance.Get();
    view.lion = flow ? flow->player.Get() : nullptr;
    GameObject* level = flow && static_cast<size_t>(flow->LevelNo) < flow->Levels.size()
                            ? flow->Levels[static_cast<size_t>(flow->LevelNo)].Get()
                            : nullptr;
    if (!flow || !level || flow->isCompleted) {
        view.over = true;
        return view;
    }
    GameObject* door = nullptr;
    for (;; ++stage_) {
        door = level->Find("Pieces/Door " + std::to_string(stage_ + 1));
        GateAnim* gate = door ? door->GetComponent<GateAnim>() : nullptr;
        if (!gate) door = nullptr;
        if (!gate || !gate->isOpen()) break;
    }
    if (!door) {
        if (GameObject* end = level->Find("Pieces/EndPoint"))
            view.end = end->transform().position();
        return view;
    }
    view.door = door->transform().position();
    const std::string n = std::to_string(stage_ + 1);
    if (GameObject* hole = level->Find("Pieces/Hole " + n))
        view.hole = hole->transform().position();
    GameObject* ball = level->Find("Pieces/Ball " + n);
    if (ball && !ball->IsDestroying()) view.ball = ball->transform().position();
    return view;
}

bool MazePlaythrough::Play(const MazeView& view) {
    if (view.over || !view.lion) return Finish();
    GameObject& lion = *view.lion;
    if (view.ball && view.hole)
        Push(lion, *view.ball, *view.hole);
    else if (view.door)
        OpenDoor(lion, *view.door, view.hole.value_or(lion.transform().position()));
    else if (view.end)
        Walk(lion, *view.end);
    return false;
}

bool MazePlaythrough::Finish() {
    if (byKeys_)
        keys_.ReleaseAll(engine_);
    else
        engine::SteerAxesTowards(engine_, nullptr, {});
    return true;
}

void MazePlaythrough::Walk(GameObject& lion, const glm::vec3& to) {
    if (byKeys_)
        keys_.Step(engine_, lion, engine::NextPathPoint(lion.transform().position(), to));
    else
        walker_.Walk(engine_, lion, to);
}

// Straight at a point, with no way to find round the walls.
void MazePlaythrough::Head(GameObject& lion, const glm::vec3& to) {
    if (byKeys_)
        keys_.StepFine(engine_, lion, to);
    else
        engine::SteerAxesTowards(engine_, &lion, to);
}

// Behind the ball, in line with the hole: walk on through it; else walk round to there.
void MazePlaythrough::Push(GameObject& lion, const glm::vec3& ball, const glm::vec3& hole) {
    doorTime_ = 0.0f;
    const glm::vec3 toHole = Flat(hole - ball);
    if (glm::length(toHole) < 1e-3f) return;
    const glm::vec3 dir = glm::normalize(toHole);
    const glm::vec3 fromBall = Flat(lion.transform().position() - ball);
    const float along = glm::dot(fromBall, dir);
    const float aside = glm::length(fromBall - dir * along);
    const glm::vec3 behind = ball - dir * kBehindBall;
    // A ball that has not moved for a while lies where the spot behind it cannot be stood on
    // (against a wall): a plain bump sends it towards its hole all the same.
    const double now = engine_.time.time();
    if (glm::length(Flat(ball - lastBall_)) > kBallMoved) {
        lastBall_ = ball;
        ballMovedAt_ = now;
    }
    if (now - ballMovedAt_ > kBallStillFor) {
        bumpUntil_ = now + kBumpFor;
        ballMovedAt_ = now + kBumpFor;
    }
    if (now < bumpUntil_) {
        lining_ = false;
        Head(lion, ball);
        return;
    }
    const bool inLine = along < -0.5f && along > -kBehindBall - 1.0f && aside < kInLine;
    if (inLine && (!byKeys_ || !lining_ || aside < kLinedUp)) {
        lining_ = false;
        Head(lion, hole);
        return;
    }
    const float gap = glm::length(Flat(behind - lion.transform().position()));
    // The keys' eight directions miss a spot this small: careful steps take over near it,
    // as long as the ball is not between the lion and the spot.
    if (byKeys_ && gap < kCarefulWithin && along < 0.0f) {
        lining_ = true;
        keys_.StepFine(engine_, lion, behind, kLinedUp * 0.5f);
        return;
    }
    lining_ = false;
    Walk(lion, behind);
}

// The ball is in: walk into the door. Already standing in its reach when the ball went in,
// the lion must leave and come back for the door to notice it.
void MazePlaythrough::OpenDoor(GameObject& lion, const glm::vec3& door, const glm::vec3& away) {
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
