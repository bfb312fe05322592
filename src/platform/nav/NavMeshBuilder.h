#pragma once
// Builds a navmesh from walkable geometry with Recast: rasterise, mark obstacles, erode by the
// agent radius, build regions, polygons and the Detour mesh.
#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

namespace engine {

// nullptr with the reason in error when the geometry is bad or nothing walkable is left.
std::unique_ptr<NavMesh> BuildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings,
                                      std::string& error);

}  // namespace engine
