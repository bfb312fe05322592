#pragma once
// Navmeshes by content: a level's mesh is built the first time its geometry is seen and taken
// from memory afterwards (replaying a level, coming back to it from the menu).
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
    void Clear() { meshes_.clear(); }

  private:
    std::map<std::uint64_t, std::shared_ptr<const NavMesh>> meshes_;
    int buildCount_ = 0;
};

}  // namespace engine
