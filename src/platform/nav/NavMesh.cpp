/*
 * Answers path and position queries on a Detour mesh that it owns. Each query first snaps its
 * start to the nearest polygon within kSearchExtents and gives an empty result if there is none.
 * FindPath then searches for a chain of polygons and pulls it straight into corners. The const
 * methods share one query object whose search nodes they overwrite, so two threads must not query
 * the same NavMesh at once.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 16384;  // a maze of 21 by 21 cells needs the room
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 1024;
constexpr int kMaxVisited = 32;

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    // Detour keeps flags in 16 bits, so -1 becomes 0xffff and matches any flag. A polygon with no
    // flag set matches no mask, which is why the builder has to set one.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

NavMesh::NavMesh(dtNavMesh* mesh) : mesh_(mesh), query_(dtAllocNavMeshQuery()) {
    if (dtStatusFailed(query_->init(mesh_, kMaxSearchNodes)))
        LogError("navmesh: the path query could not be set up");
}

NavMesh::~NavMesh() {
    // The query holds a pointer to the mesh, so it is freed first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::vector<glm::vec3> NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end,
                                         int areaMask) const {
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    float startPos[3], endPos[3];
    query_->findNearestPoly(&start.x, &kSearchExtents.x, &filter, &startRef, startPos);
    query_->findNearestPoly(&end.x, &kSearchExtents.x, &filter, &endRef, endPos);
    if (!startRef || !endRef) return {};

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    // Works on the snapped points, since each has to lie on the polygon passed with it.
    const dtStatus status = query_->findPath(startRef, endRef, startPos, endPos, &filter, polys,
                                             &polyCount, kMaxPathPolys);
    // A partial path ends somewhere else: for the caller the end is unreachable.
    if (dtStatusFailed(status) || polyCount == 0 || polys[polyCount - 1] != endRef) return {};

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    query_->findStraightPath(startPos, endPos, polys, polyCount, corners, nullptr, nullptr,
                             &cornerCount, kMaxCorners);
    std::vector<glm::vec3> out;
    out.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) out.push_back(ToVec(&corners[i * 3]));
    return out;
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& p) const {
    const dtQueryFilter filter = FilterFor(-1);
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&p.x, &kSearchExtents.x, &filter, &ref, nearest);
    if (!ref) return std::nullopt;
    return ToVec(nearest);
}

std::optional<glm::vec3> NavMesh::MoveAlongSurface(const glm::vec3& from,
                                                   const glm::vec3& to) const {
    const dtQueryFilter filter = FilterFor(-1);
    dtPolyRef startRef = 0;
    float startPos[3];
    query_->findNearestPoly(&from.x, &kSearchExtents.x, &filter, &startRef, startPos);
    if (!startRef) return std::nullopt;
    float result[3];
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    query_->moveAlongSurface(startRef, startPos, &to.x, &filter, result, visited, &visitedCount,
                             kMaxVisited);
    // moveAlongSurface does not settle the height of its result. The last polygon visited is the
    // one the walker ends on, so its surface gives the y.
    if (visitedCount > 0) query_->getPolyHeight(visited[visitedCount - 1], result, &result[1]);
    return ToVec(result);
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // The tile array has a fixed number of slots, and one without a header holds no tile.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    // Starts at the second corner, so an empty path and a single point both measure 0; a caller
    // can't tell unreachable from arrived by the length.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace engine
