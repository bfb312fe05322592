#pragma once
// A built navigation mesh (Detour) and the queries on it: paths as corner points, the nearest
// point on the mesh, and sliding a move along the surface.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMesh {
  public:
    // Takes ownership of a Detour mesh whose tile data it frees.
    explicit NavMesh(dtNavMesh* mesh);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // How far from the mesh (sideways, up and down) a point may be and still be on it.
    static constexpr glm::vec3 kSearchExtents{2.0f, 4.0f, 2.0f};

    // Corner points from start to end, both snapped onto the mesh; empty when either point is
    // off the mesh or the end cannot be reached. areaMask selects polygon flags (-1: all).
    std::vector<glm::vec3> FindPath(const glm::vec3& start, const glm::vec3& end,
                                    int areaMask = -1) const;
    // The point of the mesh nearest to p within the search extents.
    std::optional<glm::vec3> NearestPoint(const glm::vec3& p) const;
    // Where a walker at from ends when it tries to go to to, staying on the mesh (it slides
    // along edges), at the mesh's height there. nullopt when from is off the mesh.
    std::optional<glm::vec3> MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;
    int PolygonCount() const;

    dtNavMesh* detour() const { return mesh_; }

  private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
};

// Length of a polyline (a path's corners).
float PathLength(const std::vector<glm::vec3>& corners);

}  // namespace engine
