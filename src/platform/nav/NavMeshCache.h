#pragma once
// Navmeshes by content: a level's mesh is built the first time its geometry is seen and taken
// from memory afterwards (replaying a level, coming back to it from the menu). Only the few
// meshes used last are kept, so playing level after level does not hold every mesh.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

namespace engine {

class NavMeshCache {
  public:
    static NavMeshCache& Shared();

    // The mesh for this geometry; nullptr (with one error line naming the level) when the
    // geometry is bad.
    std::shared_ptr<const NavMesh> GetOrBuild(const std::string& levelName,
                                              const NavGeometry& geometry,
                                              const NavMeshSettings& settings = {});
    int buildCount() const { return buildCount_; }
    int size() const { return static_cast<int>(meshes_.size()); }
    void Clear() { meshes_.clear(); }

    static constexpr int kMaxMeshes = 4;

  private:
    struct Entry {
        std::shared_ptr<const NavMesh> mesh;
        std::uint64_t lastUse = 0;
    };
    void DropLeastRecentlyUsed();

    std::map<std::uint64_t, Entry> meshes_;
    std::uint64_t uses_ = 0;
    int buildCount_ = 0;
};

}  // namespace engine
