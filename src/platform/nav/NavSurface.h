#pragma once
// A level's walkable geometry as scene data: while its object is on, its navmesh (built once,
// then cached) is the one the world's agents walk on.
#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/object/Component.h"

namespace engine {

class NavSurface : public Component {
  public:
    std::string levelName;  // for log lines
    NavGeometry geometry;
    NavMeshSettings settings;
    // The navigation's far stride while this surface is the one walked on (1: far agents
    // stay in the crowd).
    int farStride = 1;

    bool built() const { return mesh_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const NavMesh> mesh_;
};

}  // namespace engine
