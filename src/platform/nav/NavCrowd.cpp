/*
 * Runs a crowd of agents on a shared navmesh, with each agent known by the slot number that Add
 * returns. Settings are translated to Detour's own parameters on Add and again on SetParams.
 * RequestMove only sets a goal: agents move in Update, after which position, velocity and
 * remaining distance can be read. Those reads use the slot unchecked, so they need one that came
 * from a successful Add.
 */
#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include "platform/log/Log.h"
#include "platform/nav/NavMesh.h"

namespace engine {
namespace {

constexpr int kAvoidancePresets = 4;  // Low, Medium, Good, High as slots 0..3

// DetourCrowd leaves its presets unset: these are the usual four, cheapest first.
void SetAvoidancePresets(dtCrowd& crowd) {
    struct Preset {
        unsigned char divs, rings, depth;
    };
    static constexpr Preset kPresets[kAvoidancePresets] = {
        {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < kAvoidancePresets; ++i) {
        // Starts from the slot's current values, so the fields not set below keep what init gave
        // them.
        dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(i);
        p.velBias = 0.5f;
        p.adaptiveDivs = kPresets[i].divs;
        p.adaptiveRings = kPresets[i].rings;
        p.adaptiveDepth = kPresets[i].depth;
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

// The zeroed struct leaves queryFilterType at 0, the same filter RequestMove searches with.
dtCrowdAgentParams ToDetour(const NavCrowdAgentParams& in) {
    dtCrowdAgentParams p{};
    p.radius = in.radius;
    p.height = in.height;
    p.maxAcceleration = in.acceleration;
    p.maxSpeed = in.speed;
    p.collisionQueryRange = in.radius * 12.0f;
    p.pathOptimizationRange = in.radius * 30.0f;
    p.separationWeight = 2.0f;
    const bool avoid = in.avoidance != NavAvoidance::None && !in.cheapTier;
    // Medium is 2 in the enum and so picks slot 1. None would give -1, hence the 0, which has no
    // effect while the avoidance flag is off.
    p.obstacleAvoidanceType =
        avoid ? static_cast<unsigned char>(static_cast<int>(in.avoidance) - 1) : 0;
    p.updateFlags = in.cheapTier ? 0
                                 : DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION |
                                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return p;
}

}  // namespace

NavCrowd::NavCrowd(std::shared_ptr<const NavMesh> mesh, int capacity, float maxAgentRadius)
    : mesh_(std::move(mesh)), crowd_(dtAllocCrowd()), capacity_(capacity) {
    valid_ = crowd_ && crowd_->init(capacity_, maxAgentRadius, mesh_->detour());
    if (!valid_) {
        LogError("navigation: the crowd of {} agents could not be set up", capacity_);
        return;
    }
    SetAvoidancePresets(*crowd_);
}

NavCrowd::~NavCrowd() {
    // Runs before mesh_ is released, so the navmesh outlives the crowd that points into it.
    dtFreeCrowd(crowd_);
}

int NavCrowd::Add(const glm::vec3& position, const NavCrowdAgentParams& params) {
    if (!valid_ || Full()) return -1;
    const auto onMesh = mesh_->NearestPoint(position);
    if (!onMesh) return -1;
    const dtCrowdAgentParams p = ToDetour(params);
    const int index = crowd_->addAgent(&onMesh->x, &p);
    if (index >= 0) ++count_;
    return index;
}

void NavCrowd::Remove(int index) {
    if (!valid_ || index < 0) return;
    // Must read the flag before removeAgent clears it; removing a slot twice then lowers count_
    // once.
    if (crowd_->getAgent(index) && crowd_->getAgent(index)->active) --count_;
    crowd_->removeAgent(index);
}

void NavCrowd::SetParams(int index, const NavCrowdAgentParams& params) {
    const dtCrowdAgentParams p = ToDetour(params);
    crowd_->updateAgentParameters(index, &p);
}

bool NavCrowd::RequestMove(int index, const glm::vec3& target) {
    // The crowd's own extents are small; a target further off the mesh is snapped first.
    glm::vec3 goal = target;
    // The first pass tries the target as given, the second its snapped point. A target 3 units
    // above the floor can miss the crowd's box yet lie within NearestPoint's 4.
    for (int attempt = 0; attempt < 2; ++attempt) {
        dtPolyRef ref = 0;
        float nearest[3];
        crowd_->getNavMeshQuery()->findNearestPoly(&goal.x, crowd_->getQueryHalfExtents(),
                                                   crowd_->getFilter(0), &ref, nearest);
        if (ref) return crowd_->requestMoveTarget(index, ref, nearest);
        const auto snapped = mesh_->NearestPoint(target);
        if (!snapped) return false;
        goal = *snapped;
    }
    return false;
}

void NavCrowd::Halt(int index) {
    crowd_->resetMoveTarget(index);
    if (dtCrowdAgent* agent = crowd_->getEditableAgent(index)) {
        // Without this the agent would brake at its maximum acceleration and glide on.
        dtVset(agent->vel, 0, 0, 0);
        dtVset(agent->nvel, 0, 0, 0);
        dtVset(agent->dvel, 0, 0, 0);
    }
}

void NavCrowd::Update(float dt) {
    if (valid_ && count_ > 0) crowd_->update(dt, nullptr);
}

glm::vec3 NavCrowd::Position(int index) const {
    const float* p = crowd_->getAgent(index)->npos;
    return {p[0], p[1], p[2]};
}

glm::vec3 NavCrowd::Velocity(int index) const {
    const float* v = crowd_->getAgent(index)->vel;
    return {v[0], v[1], v[2]};
}

float NavCrowd::DistanceToGoalWithinCorners(int index) const {
    const dtCrowdAgent* agent = crowd_->getAgent(index);
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return -1.0f;
    if (agent->ncorners == 0) return 0.0f;  // standing on the goal
    // Without the end flag the corner list stops short of the goal. With it, an agent at (0,0,0)
    // with corners (3,0,0) and (3,0,4) gets 3 + 4 = 7.
    if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END)) return -1.0f;
    float length = dtVdist(agent->npos, &agent->cornerVerts[0]);
    for (int i = 1; i < agent->ncorners; ++i)
        length += dtVdist(&agent->cornerVerts[(i - 1) * 3], &agent->cornerVerts[i * 3]);
    return length;
}

}  // namespace engine
