#pragma once
// The navigation of the running world: the current level's navmesh, path queries on it, and
// the crowd that moves every NavAgent at the fixed step.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/object/Component.h"

namespace engine {

class NavAgent;

class Navigation : public Component {
  public:
    // The navigation of the running world, made on first use on a long-lived hidden object.
    static Navigation& Get();
    // The same without making one; nullptr when there is none.
    static Navigation* Find();

    // Makes the level's navmesh the one agents walk on: built the first time, then taken from
    // the cache. False, with an error line, when the geometry is bad: no navmesh then.
    bool UseLevel(const std::string& levelName, const NavGeometry& geometry,
                  const NavMeshSettings& settings = {});
    void SetNavMesh(std::shared_ptr<const NavMesh> mesh);
    void ClearNavMesh() { SetNavMesh(nullptr); }
    const NavMesh* navMesh() const { return mesh_.get(); }

    // Corner points from start to end; empty when unreachable or with no navmesh.
    std::vector<glm::vec3> CalculatePath(const glm::vec3& start, const glm::vec3& end,
                                         int areaMask = -1) const;
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point) const;
    std::optional<glm::vec3> MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;

    // Agents farther than nearRadius from the focus (where the player is) run the cheap
    // tier. With no focus every agent runs the full one.
    void SetFocus(const glm::vec3& point) { focus_ = point; }
    void ClearFocus() { focus_.reset(); }
    float nearRadius = 40.0f;
    // With a stride above 1 (a wide world with a big herd asks for it), agents of the cheap
    // tier leave the crowd: each walks the corners of its path straight, without steering,
    // once every farStride fixed steps (spread over the steps) and farStride steps' worth at
    // a time. At 1 the cheap tier stays in the crowd and steps every fixed step.
    void SetFarStride(int stride);
    int farStride() const { return farStride_; }

    // One simulation step (the engine's fixed step calls it): the agents' requests, the crowd,
    // then every agent's object follows its crowd agent.
    void Step(float dt);
    // The bare crowd update, for measuring it.
    void StepCrowdOnly(float dt);
    int agentCount() const { return static_cast<int>(agents_.size()); }
    NavCrowd* crowd() const { return crowd_.get(); }

  private:
    friend class NavAgent;
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void RebuildCrowd(int capacity);
    void UpdateTiers();
    bool WalksFar(const NavAgent& agent) const;
    bool WarnIfNoMesh() const;

    std::shared_ptr<const NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavAgent*> agents_;  // enabled agents; each knows its slot here
    std::optional<glm::vec3> focus_;
    int stepsUntilTiering_ = 0;
    int farStride_ = 1;
    int farTurn_ = 0;       // the far walkers' group that steps next
    int nextFarGroup_ = 0;  // the group of the next agent that starts walking far
    mutable bool warnedNoMesh_ = false;
};

}  // namespace engine
