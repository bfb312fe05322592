/*
 * Finds a navmesh by a hash of its geometry and settings, and builds it only when the map has no
 * such key. The level name serves log lines and plays no part in the lookup. A running counter
 * stamps an entry on each hit or insert, so the smallest stamp marks the mesh to drop.
 */
#include "platform/nav/NavMeshCache.h"

#include <chrono>

#include "platform/log/Log.h"
#include "platform/nav/NavMeshBuilder.h"

namespace engine {

NavMeshCache& NavMeshCache::Shared() {
    static NavMeshCache cache;
    return cache;
}

std::shared_ptr<const NavMesh> NavMeshCache::GetOrBuild(const std::string& levelName,
                                                        const NavGeometry& geometry,
                                                        const NavMeshSettings& settings) {
    const std::uint64_t key = HashNavGeometry(geometry, settings);
    if (auto found = meshes_.find(key); found != meshes_.end()) {
        found->second.lastUse = ++uses_;
        return found->second.mesh;
    }

    const auto start = std::chrono::steady_clock::now();
    std::string error;
    std::shared_ptr<const NavMesh> mesh = BuildNavMesh(geometry, settings, error);
    // A failed build is not stored, so the next request for the same geometry builds and logs
    // again.
    if (!mesh) {
        LogError("navmesh of '{}' not built: {}", levelName, error);
        return nullptr;
    }
    ++buildCount_;
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    LogDebug("navmesh of '{}': {} polygons in {:.1f} ms", levelName, mesh->PolygonCount(), ms);
    // Dropping before the insert keeps the new mesh out of the choice. With stamps 1 to 4, a hit
    // on the first makes it 5, and the next new mesh pushes out stamp 2.
    if (static_cast<int>(meshes_.size()) >= kMaxMeshes) DropLeastRecentlyUsed();
    meshes_[key] = Entry{mesh, ++uses_};
    return mesh;
}

// A world still walking on the dropped mesh keeps it through its own reference.
void NavMeshCache::DropLeastRecentlyUsed() {
    auto oldest = meshes_.begin();
    for (auto it = meshes_.begin(); it != meshes_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    if (oldest != meshes_.end()) meshes_.erase(oldest);
}

}  // namespace engine
