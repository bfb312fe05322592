#pragma once
// Moves its object on the navmesh towards a destination, through the world's crowd.
//
// Stopping rule: with autoBraking on (the default) the agent stops as soon as its path to the
// destination is no longer than stoppingDistance. With autoBraking off it walks all the way to
// the destination, and stoppingDistance is only a number the game may read. Hunters use it as
// their alert radius: their agents have autoBraking off, they set the destination to the lion
// every frame while it is inside the radius, and stop by setting it to their own position once
// remainingDistance is under their attack distance.
//
// remainingDistance is the length of the path still to walk to the destination, computed at
// once (the value right after SetDestination is already the new path's): 0 once there or with
// no destination, infinity when the destination cannot be reached.
//
// The agent owns its object's position while enabled. Moving the object from outside (a
// waypoint mover, a spawner) is taken as a teleport at the next step. Agents should not be
// children of moving objects.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/nav/NavCrowd.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class Navigation;

class NavAgent : public Component {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool isStopped = false;  // holds the agent where it is; the path is kept
    bool updateRotation = true;
    float radius = 0.5f;
    float height = 2.0f;
    NavAvoidance avoidance = NavAvoidance::Medium;

    // Plans a path from where the object is. False (and no path) when there is no navmesh or
    // the target cannot be reached.
    bool SetDestination(const glm::vec3& target);
    // Where SetDestination last asked to go; the object's own position when it never did.
    glm::vec3 destination() const;
    float remainingDistance() const;
    // True while the agent walks a path to its destination.
    bool hasPath() const { return moving_; }
    void ResetPath();
    // Puts the object at a point of the navmesh at once, dropping the path. False when the
    // point is off the mesh (the object is still moved there).
    bool Warp(const glm::vec3& position);
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0 || walkingFar_; }
    bool cheapTier() const { return cheapTier_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Navigation;
    static constexpr float kArriveDistance = 0.1f;

    Navigation* navigation() const;
    float StopDistance() const;
    NavCrowdAgentParams Params() const;
    void PreStep(NavCrowd& crowd);
    void PostStep(NavCrowd& crowd, float dt);
    bool Join(NavCrowd& crowd, const glm::vec3& position);
    void ApplyMoveRequest(NavCrowd& crowd);
    void CheckArrival(NavCrowd& crowd);
    // Out of the crowd, for the far walk; the walk plans its path again from where it stands.
    void LeaveCrowd(NavCrowd& crowd);
    // The far walk's step: dt's worth along the path's corners, straight.
    void FarStep(const NavMesh& mesh, float dt);
    bool PlanFarPath(const NavMesh& mesh, const glm::vec3& from);
    // Where the far walk is after going up to distance along the corners from at.
    glm::vec3 AlongFarPath(glm::vec3 at, float distance);
    float FarPathLeft(const glm::vec3& at) const;
    // The world rotation after turning towards velocity for dt; nothing when too slow to turn.
    std::optional<glm::quat> TurnedTowards(const glm::quat& rotation, const glm::vec3& velocity,
                                           float dt) const;
    void CrowdReset() { crowdIndex_ = -1, requested_ = false; }
    float PathLengthFrom(const glm::vec3& from) const;

    Ref<Navigation> navigation_;
    int slot_ = -1;        // place in the navigation's agent list
    int crowdIndex_ = -1;  // crowd agent, -1 when not on the mesh
    int farGroup_ = 0;     // the far walkers' turn it steps at
    NavCrowdAgentParams applied_;
    std::optional<glm::vec3> destination_;
    glm::vec3 moveTarget_{0.0f};
    glm::vec3 requestedTarget_{0.0f};
    glm::vec3 lastWritten_{0.0f};
    std::optional<glm::vec3> failedJoinAt_;
    std::vector<glm::vec3> farPath_;  // the far walk's corners, the next at farNext_
    std::size_t farNext_ = 0;
    glm::vec3 farPathTo_{0.0f};
    bool farPathValid_ = false;  // made for moveTarget_ from where the walk stands
    bool walkingFar_ = false;
    glm::vec3 velocity_{0.0f};
    bool moving_ = false;
    bool requested_ = false;
    bool cheapTier_ = false;

    // The last path length measured, for repeated reads in one frame.
    mutable glm::vec3 cachedFrom_{0.0f}, cachedTo_{0.0f};
    mutable float cachedLength_ = 0.0f;
    mutable bool cacheValid_ = false;
};

}  // namespace engine
