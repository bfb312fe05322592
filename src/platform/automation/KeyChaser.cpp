/*
 * Turns the direction to a target into movement keys, sent as presses and releases. Step and
 * StepFine both let go of the last tapped keys, measure the target's bearing against the camera's
 * heading and pass the wanted set to Hold, which sends only what differs from held_. Held and
 * tapped keys are tracked in separate sets. Keys stay down between frames, so whoever stops
 * stepping has to call ReleaseAll.
 */
#include "platform/automation/KeyChaser.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animal/LionController.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/window/SentKeys.h"

namespace engine {
namespace {

constexpr float kSector = 45.0f;
constexpr float kSprintBeyond = 1.0f;   // metres to the target: closer, the lion walks in
constexpr float kHeadway = 0.3f;        // metres the lion must make ...
constexpr double kHeadwayTime = 0.6;    // ... in this much game time, or it is held up
constexpr double kSidestepTime = 0.5;   // game seconds of a sidestep
constexpr float kSidestepTurn = 90.0f;  // degrees off the target's bearing

// The keys of the eight directions, clockwise from straight ahead.
const std::vector<std::set<std::string>>& Directions() {
    static const std::vector<std::set<std::string>> directions = {
        {"w"}, {"w", "d"}, {"d"}, {"s", "d"}, {"s"}, {"s", "a"}, {"a"}, {"w", "a"}};
    return directions;
}

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// 0 along +Z and 90 along +X, which makes it comparable with the camera's heading.
float Yaw(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

bool IsMovementKey(const std::string& key) {
    return key == "w" || key == "a" || key == "s" || key == "d";
}

}  // namespace

std::set<std::string> MovementKeysFor(float bearing, const std::set<std::string>& held,
                                      float slack) {
    const auto& directions = Directions();
    std::set<std::string> heldMovement;
    // Shift may be among the held keys; left in, it would keep the set from matching a direction
    // below.
    for (const std::string& key : held)
        if (IsMovementKey(key)) heldMovement.insert(key);
    // With "w" held and a slack of 8, a bearing of 29 keeps "w" (the limit is 22.5 + 8 = 30.5) and
    // 31 changes to "w" and "d".
    for (size_t i = 0; i < directions.size(); ++i)
        if (directions[i] == heldMovement &&
            std::fabs(Wrapped(bearing - kSector * static_cast<float>(i))) <= kSector / 2 + slack)
            return heldMovement;
    // The sector lies in -4..4, so 8 is added before the modulo: a bearing of -90 gives -2, then
    // index 6, "a".
    const long sector = std::lround(Wrapped(bearing) / kSector);
    return directions[static_cast<size_t>((sector + 8) % 8)];
}

void KeyChaser::Step(Engine& engine, GameObject& lion, const glm::vec3& target) {
    for (const std::string& key : tapped_) SendKey(engine, key, false);
    tapped_.clear();
    const double now = engine.time.time();
    glm::vec3 to = target - lion.transform().position();
    to.y = 0.0f;
    const float distance = glm::length(to);
    float heading = 0.0f;
    if (auto* steering = lion.GetComponent<LionController>()) heading = steering->cameraHeading();
    // On top of the target the offset has no direction, so the bearing falls back to straight
    // ahead.
    float bearing = distance > 1e-3f ? Wrapped(Yaw(to) - heading) : 0.0f;
    if (HeldUp(lion.transform().position(), now)) {
        sidestepUntil_ = now + kSidestepTime;
        // Flipped at each hold-up, so that a sidestep that did not help is followed by one to the
        // other side.
        sidestepRight_ = !sidestepRight_;
        Tap(engine, "space");  // over a rock or a bush, if that is what is in the way
    }
    // This may pass 180, which MovementKeysFor wraps: 135 + 90 = 225 becomes -135, "s" and "a".
    if (now < sidestepUntil_) bearing += sidestepRight_ ? kSidestepTurn : -kSidestepTurn;
    std::set<std::string> wanted = MovementKeysFor(bearing, held_);
    if (distance > kSprintBeyond) wanted.insert("left shift");
    Hold(engine, wanted);
}

void KeyChaser::StepFine(Engine& engine, GameObject& lion, const glm::vec3& target,
                         float stopWithin) {
    for (const std::string& key : tapped_) SendKey(engine, key, false);
    tapped_.clear();
    glm::vec3 to = target - lion.transform().position();
    to.y = 0.0f;
    const float distance = glm::length(to);
    // The small minimum keeps a stopWithin of 0 from steering by an offset without direction.
    if (distance <= std::max(stopWithin, 1e-3f)) {
        Hold(engine, {});
        return;
    }
    float heading = 0.0f;
    if (auto* steering = lion.GetComponent<LionController>()) heading = steering->cameraHeading();
    const float sectors = Wrapped(Yaw(to) - heading) / kSector;  // -4 .. 4
    const float first = std::floor(sectors);
    // The fraction adds up over frames. A bearing of 56.25 is 1.25 sectors: from 0 owed, three
    // frames hold "w" and "d" and the fourth holds "d", which averages 56.25.
    dutyOwed_ += sectors - first;
    long sector = static_cast<long>(first);
    if (dutyOwed_ >= 1.0f) {
        dutyOwed_ -= 1.0f;
        ++sector;
    }
    Hold(engine, Directions()[static_cast<size_t>(((sector % 8) + 8) % 8)]);
}

void KeyChaser::Tap(Engine& engine, const std::string& key) {
    // A key already down is left alone; tapping a held one would release it at the next step while
    // held_ still listed it.
    if (held_.count(key) || tapped_.count(key)) return;
    SendKey(engine, key, true);
    tapped_.insert(key);
}

void KeyChaser::ReleaseAll(Engine& engine) {
    Hold(engine, {});
    for (const std::string& key : tapped_) SendKey(engine, key, false);
    tapped_.clear();
}

void KeyChaser::Hold(Engine& engine, const std::set<std::string>& wanted) {
    // Loops over a copy, because erasing from held_ would invalidate the loop's own iterator.
    for (const std::string& key : std::set<std::string>(held_))
        if (!wanted.count(key)) {
            SendKey(engine, key, false);
            held_.erase(key);
        }
    for (const std::string& key : wanted)
        if (held_.insert(key).second) SendKey(engine, key, true);
}

bool KeyChaser::HeldUp(const glm::vec3& at, double now) {
    // Headway counts from the last recorded spot, not the last frame, so slow progress adds up. A
    // sidestep keeps restarting the clock, so the next hold-up is reported no sooner than about
    // 0.5 + 0.6 seconds after this one.
    if (lastMoved_ < 0.0 || glm::length(glm::vec2(at.x - lastAt_.x, at.z - lastAt_.z)) > kHeadway ||
        now < sidestepUntil_) {
        lastAt_ = at;
        lastMoved_ = now;
        return false;
    }
    if (now - lastMoved_ < kHeadwayTime) return false;
    lastMoved_ = now;
    return true;
}

}  // namespace engine
