#pragma once
// What a navmesh is built from: a level's walkable triangles (given by the scene builder) and
// obstacle boxes that agents must walk around.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A solid box nothing walks on or through (rocks, trees, walls, a hunters' tower).
struct NavObstacleBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawDegrees = 0.0f;  // turn about +Y, clockwise seen from above
};

struct NavGeometry {
    std::vector<glm::vec3> vertices;
    // Three indices per triangle. Either winding is accepted: triangles are turned to face up.
    std::vector<int> triangles;
    std::vector<NavObstacleBox> obstacles;

    // Adds a flat rectangle at height y from min to max on the ground plane (two triangles).
    void AddGroundRect(const glm::vec2& min, const glm::vec2& max, float y = 0.0f);
    void AddObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yaw = 0.0f);
};

// How finely the level is sampled and what the agents can do. Defaults suit animals about a
// metre wide and two metres tall.
struct NavMeshSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.6f;
    float agentMaxSlope = 45.0f;  // degrees
    float regionMinSize = 8.0f;   // cells; smaller islands are dropped
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
};

// Empty when the geometry can be built, else what is wrong with it (for the error line).
std::string ValidateNavGeometry(const NavGeometry& geometry);

// Content hash of the geometry and settings: the navmesh cache key.
std::uint64_t HashNavGeometry(const NavGeometry& geometry, const NavMeshSettings& settings);

}  // namespace engine
