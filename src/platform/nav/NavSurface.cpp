/*
 * Puts the surface's mesh into the navigation service when enabled and withdraws it when disabled.
 */
#include "platform/nav/NavSurface.h"

#include "platform/nav/NavMeshCache.h"
#include "platform/nav/Navigation.h"

namespace engine {

void NavSurface::OnEnable() {
    const std::string& label = levelName.empty() ? name() : levelName;
    mesh_ = NavMeshCache::Shared().GetOrBuild(label, geometry, settings);
    Navigation& nav = Navigation::Get();
    nav.SetNavMesh(mesh_);
    // Must follow SetNavMesh, which puts the stride back to 1 when the mesh changes.
    if (mesh_) nav.SetFarStride(farStride);
}

void NavSurface::OnDisable() {
    Navigation* nav = Navigation::Find();
    // Another surface may have set its own mesh meanwhile; that one stays.
    if (nav && mesh_ && nav->navMesh() == mesh_.get()) nav->ClearNavMesh();
}

}  // namespace engine
