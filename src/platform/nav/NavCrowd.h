#pragma once
// The many-agent simulation on one navmesh (DetourCrowd): steering, avoidance and separation.
// Agents far from the action run a cheap tier: no avoidance, no separation, no path smoothing.
#include <memory>

#include <glm/glm.hpp>

class dtCrowd;

namespace engine {

class NavMesh;

// Obstacle-avoidance quality of an agent, cheapest first.
enum class NavAvoidance { None, Low, Medium, Good, High };

struct NavCrowdAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    NavAvoidance avoidance = NavAvoidance::Medium;
    bool cheapTier = false;

    bool operator==(const NavCrowdAgentParams&) const = default;
};

class NavCrowd {
  public:
    NavCrowd(std::shared_ptr<const NavMesh> mesh, int capacity, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool Valid() const { return valid_; }
    int capacity() const { return capacity_; }
    int count() const { return count_; }
    bool Full() const { return count_ >= capacity_; }
    const NavMesh& mesh() const { return *mesh_; }

    // The agent's slot, or -1 when the crowd is full or the point is off the mesh.
    int Add(const glm::vec3& position, const NavCrowdAgentParams& params);
    void Remove(int index);
    void SetParams(int index, const NavCrowdAgentParams& params);
    bool RequestMove(int index, const glm::vec3& target);
    // Drops the move target and stands still at once.
    void Halt(int index);

    void Update(float dt);

    glm::vec3 Position(int index) const;
    glm::vec3 Velocity(int index) const;
    // Path length to the end of the current move when the end is among the next few
    // corners; negative when it lies further on.
    float DistanceToGoalWithinCorners(int index) const;

  private:
    std::shared_ptr<const NavMesh> mesh_;
    dtCrowd* crowd_;
    int capacity_;
    int count_ = 0;
    bool valid_ = false;
};

}  // namespace engine
