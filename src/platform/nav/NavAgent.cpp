/*
 * Moves an object over the navmesh in one of two ways. In the crowd, PreStep joins the agent and
 * passes on its parameters and target, and PostStep copies the crowd's position back and checks
 * for arrival. After LeaveCrowd, FarStep walks the planned corners itself in straight lines.
 * SetDestination only plans, leaving moving_ and moveTarget_ for the next step of either kind.
 * Both kinds note the position in lastWritten_, so a difference at the next step shows that
 * something else moved the object.
 */
#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {

constexpr float kRetargetDistance = 0.05f;  // smaller moves of a destination are not replanned
constexpr float kMovedFromOutside = 1e-3f;  // the object was put somewhere else
constexpr float kTurnMinSpeed = 0.1f;       // slower than this the agent keeps its heading
constexpr float kFacingTolerance = 5e-4f;   // tangent of the angle taken as facing
constexpr float kArriveSlack = 1e-4f;       // the far walk's rounding at its last corner

// 0 along +z and 90 along +x, which matches the +z forward and the turn about y in TurnedTowards.
float YawDegrees(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Signed difference b - a in (-180, 180].
// True when the flat forward already points along the flat direction (within a few
// hundredths of a degree), told without the trigonometry of a turn.
bool Facing(const glm::vec3& forward, const glm::vec3& direction) {
    // These are a dot and a cross product, so across / along is the tangent of the angle whatever
    // the vectors' lengths. Comparing squares avoids the division and the sign; along > 0 rules
    // out facing backwards.
    const float along = forward.x * direction.x + forward.z * direction.z;
    const float across = forward.x * direction.z - forward.z * direction.x;
    return along > 0.0f && across * across < kFacingTolerance * kFacingTolerance * along * along;
}

// The shorter way round from a to b: from 170 to -170, fmod gives -340 and adding 360 gives a turn
// of 20.
float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace

Navigation* NavAgent::navigation() const {
    if (Navigation* nav = navigation_.Get()) return nav;
    return Navigation::Find();
}

void NavAgent::OnEnable() {
    Navigation& nav = Navigation::Get();
    navigation_ = &nav;
    nav.Register(*this);
}

void NavAgent::OnDisable() {
    if (Navigation* nav = navigation_.Get()) nav->Unregister(*this);
    // An agent enabled again stands still until the next SetDestination, although destination_ is
    // kept.
    moving_ = false;
    requested_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavAgent::OnDestroy() {
    OnDisable();
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    Navigation* nav = navigation();
    const NavMesh* mesh = nav ? nav->navMesh() : nullptr;
    const glm::vec3 from = transform().position();
    std::vector<glm::vec3> path = mesh ? mesh->FindPath(from, target) : std::vector<glm::vec3>{};
    // The length planned here fills the cache, so a remainingDistance read straight afterwards
    // needs no second search. A failed plan caches infinity and keeps destination_, which is how
    // an unreachable target shows.
    cachedFrom_ = from;
    cachedTo_ = target;
    cacheValid_ = true;
    if (path.empty()) {
        cachedLength_ = std::numeric_limits<float>::infinity();
        moving_ = false;
        return false;
    }
    cachedLength_ = PathLength(path);
    moveTarget_ = path.back();
    // A target already within the stop distance counts as reached: a path of 0.08 returns true,
    // but nothing moves.
    moving_ = cachedLength_ > StopDistance();
    if (walkingFar_) {  // the far walk follows this path as it is
        farPath_ = std::move(path);
        farNext_ = 0;
        farPathTo_ = moveTarget_;
        farPathValid_ = true;
    }
    return true;
}

glm::vec3 NavAgent::destination() const {
    return destination_.value_or(transform().position());
}

void NavAgent::ResetPath() {
    destination_.reset();
    moving_ = false;
    cacheValid_ = false;
}

bool NavAgent::Warp(const glm::vec3& position) {
    ResetPath();
    Navigation* nav = navigation();
    const auto onMesh = nav ? nav->SamplePosition(position) : std::nullopt;
    transform().SetPosition(onMesh.value_or(position));
    // Leaving the crowd makes the next PreStep add the agent afresh at its new place. Clearing
    // failedJoinAt_ below lets a spot that was refused before be tried again.
    if (nav && crowdIndex_ >= 0 && nav->crowd()) nav->crowd()->Remove(crowdIndex_);
    CrowdReset();
    failedJoinAt_.reset();
    farPathValid_ = false;
    velocity_ = glm::vec3(0.0f);
    return onMesh.has_value();
}

float NavAgent::PathLengthFrom(const glm::vec3& from) const {
    Navigation* nav = navigation();
    const NavMesh* mesh = nav ? nav->navMesh() : nullptr;
    if (!mesh) return std::numeric_limits<float>::infinity();
    const std::vector<glm::vec3> path = mesh->FindPath(from, *destination_);
    return path.empty() ? std::numeric_limits<float>::infinity() : PathLength(path);
}

float NavAgent::remainingDistance() const {
    if (!destination_) return 0.0f;
    const glm::vec3 from = transform().position();
    // Both ends are compared exactly, so repeated reads in a frame search once, but a read after
    // each move costs a new path search.
    if (!cacheValid_ || cachedFrom_ != from || cachedTo_ != *destination_) {
        cachedLength_ = PathLengthFrom(from);
        cachedFrom_ = from;
        cachedTo_ = *destination_;
        cacheValid_ = true;
    }
    return cachedLength_ <= kArriveDistance ? 0.0f : cachedLength_;
}

// A stoppingDistance of 2 gives 2 with autoBraking and 0.1 without. It is never below
// kArriveDistance, so a walk need not land exactly on its goal.
float NavAgent::StopDistance() const {
    return autoBraking ? std::max(stoppingDistance, kArriveDistance) : kArriveDistance;
}

NavCrowdAgentParams NavAgent::Params() const {
    return {radius, height, speed, acceleration, avoidance, cheapTier_};
}

bool NavAgent::Join(NavCrowd& crowd, const glm::vec3& position) {
    // A refused spot is not tried again while the object stays on it, which also keeps the warning
    // from repeating every step.
    if (failedJoinAt_ && *failedJoinAt_ == position) return false;
    applied_ = Params();
    crowdIndex_ = crowd.Add(position, applied_);
    if (crowdIndex_ < 0) {
        // A full crowd refuses too, but then the position is not the reason, so the warning is
        // left out.
        if (!crowd.Full())
            LogWarn("NavAgent on '{}': ({:.1f}, {:.1f}, {:.1f}) is not on the navmesh", name(),
                    position.x, position.y, position.z);
        failedJoinAt_ = position;
        return false;
    }
    failedJoinAt_.reset();
    lastWritten_ = position;
    requested_ = false;
    return true;
}

void NavAgent::PreStep(NavCrowd& crowd) {
    walkingFar_ = false;
    const glm::vec3 position = transform().position();
    // Without leaving and joining again, PostStep would pull an object moved from outside back to
    // the crowd's old position.
    if (crowdIndex_ >= 0 && glm::distance(position, lastWritten_) > kMovedFromOutside) {
        crowd.Remove(crowdIndex_);
        CrowdReset();
    }
    if (crowdIndex_ < 0 && !Join(crowd, position)) return;
    const NavCrowdAgentParams params = Params();
    if (!(params == applied_)) {
        crowd.SetParams(crowdIndex_, params);
        applied_ = params;
    }
    ApplyMoveRequest(crowd);
}

void NavAgent::ApplyMoveRequest(NavCrowd& crowd) {
    if (moving_ && !isStopped) {
        // The comparison is with the last target sent, so small moves add up: 0.03 away is
        // skipped, 0.06 is sent. A refused request leaves requested_ false and is made again next
        // step.
        if (requested_ && glm::distance(requestedTarget_, moveTarget_) <= kRetargetDistance) return;
        requested_ = crowd.RequestMove(crowdIndex_, moveTarget_);
        requestedTarget_ = moveTarget_;
    } else if (requested_) {
        // isStopped leaves moving_ set, so the target is requested again once the hold ends.
        crowd.Halt(crowdIndex_);
        requested_ = false;
    }
}

void NavAgent::PostStep(NavCrowd& crowd, float dt) {
    if (crowdIndex_ < 0) return;
    const glm::vec3 position = crowd.Position(crowdIndex_);
    velocity_ = crowd.Velocity(crowdIndex_);
    // The new heading comes from the old one, so it is worked out before the pose is written,
    // and the pose is written once.
    Transform& t = transform();
    const std::optional<glm::quat> heading =
        updateRotation ? TurnedTowards(t.rotation(), velocity_, dt) : std::nullopt;
    t.SetPosition(position);
    if (heading) t.SetRotation(*heading);
    lastWritten_ = position;
    if (moving_ && requested_) CheckArrival(crowd);
}

void NavAgent::CheckArrival(NavCrowd& crowd) {
    const float toGoal = crowd.DistanceToGoalWithinCorners(crowdIndex_);
    // A negative result gives no distance to judge by, so the walk goes on.
    if (toGoal < 0.0f) return;
    if (toGoal > StopDistance()) return;
    crowd.Halt(crowdIndex_);
    requested_ = false;
    moving_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavAgent::LeaveCrowd(NavCrowd& crowd) {
    walkingFar_ = true;
    // An agent already outside keeps its far path, so repeated calls do not force a new search.
    if (crowdIndex_ < 0) return;
    crowd.Remove(crowdIndex_);
    CrowdReset();
    farPathValid_ = false;
}

void NavAgent::FarStep(const NavMesh& mesh, float dt) {
    Transform& t = transform();
    const glm::vec3 at = t.position();
    if (glm::distance(at, lastWritten_) > kMovedFromOutside) farPathValid_ = false;
    lastWritten_ = at;
    velocity_ = glm::vec3(0.0f);
    if (!moving_ || isStopped || dt <= 0.0f) return;
    if ((!farPathValid_ || farPathTo_ != moveTarget_) && !PlanFarPath(mesh, at)) {
        moving_ = false;
        return;
    }
    const float stop = StopDistance();
    const float left = FarPathLeft(at);
    // Cuts the last step short: at speed 3.5 and dt 0.1 a step is 0.35, but with 0.3 left and a
    // stop of 0.1 it is 0.2. The inner max stops an agent already inside the stop distance from
    // walking backwards.
    const float travel = std::min(speed * dt, std::max(left - stop, 0.0f));
    const glm::vec3 to = AlongFarPath(at, travel);
    velocity_ = (to - at) / dt;
    const std::optional<glm::quat> heading =
        updateRotation ? TurnedTowards(t.rotation(), velocity_, dt) : std::nullopt;
    t.SetPosition(to);
    if (heading) t.SetRotation(*heading);
    lastWritten_ = to;
    // Here left still dates from before the step. Without the slack, rounding could leave the rest
    // a shade above stop and the walk unfinished.
    if (left - travel <= stop + kArriveSlack) {
        moving_ = false;
        velocity_ = glm::vec3(0.0f);
    }
}

bool NavAgent::PlanFarPath(const NavMesh& mesh, const glm::vec3& from) {
    farPath_ = mesh.FindPath(from, moveTarget_);
    farNext_ = 0;
    farPathTo_ = moveTarget_;
    farPathValid_ = !farPath_.empty();
    return farPathValid_;
}

// Spends distance corner by corner: from x = 0 with corners at 1 and 3, a distance of 1.5 passes
// the first and ends at 1.5. farNext_ moves on for good, so FarPathLeft must be read before this
// call to give the length from the old position.
glm::vec3 NavAgent::AlongFarPath(glm::vec3 at, float distance) {
    for (; farNext_ < farPath_.size(); ++farNext_) {
        const glm::vec3 corner = farPath_[farNext_];
        const float d = glm::distance(at, corner);
        if (d > distance) return at + (corner - at) * (distance / d);
        at = corner;
        distance -= d;
    }
    return at;
}

float NavAgent::FarPathLeft(const glm::vec3& at) const {
    float left = 0.0f;
    glm::vec3 from = at;
    for (std::size_t i = farNext_; i < farPath_.size(); ++i) {
        left += glm::distance(from, farPath_[i]);
        from = farPath_[i];
    }
    return left;
}

std::optional<glm::quat> NavAgent::TurnedTowards(const glm::quat& rotation,
                                                 const glm::vec3& velocity, float dt) const {
    const glm::vec3 flat{velocity.x, 0.0f, velocity.z};
    if (glm::length(flat) < kTurnMinSpeed) return std::nullopt;
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    if (Facing(forward, flat)) return std::nullopt;  // a straight walk: nothing to turn
    const float current = YawDegrees(forward);
    const float wanted = YawDegrees(flat);
    const float maxTurn = angularSpeed * dt;
    // At 120 degrees per second and dt 0.1 the limit is 12: from yaw 170 towards -170 the turn of
    // 20 is cut to 12, giving 182, the same heading as -178.
    const float turn = std::clamp(DeltaAngle(current, wanted), -maxTurn, maxTurn);
    // Built from the yaw alone, so a turn drops any tilt the rotation had.
    return glm::angleAxis(glm::radians(current + turn), glm::vec3(0, 1, 0));
}

}  // namespace engine
