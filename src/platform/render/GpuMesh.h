#pragma once
// A mesh on the GPU. It may carry one vec4 per instance (attribute 4) for drawing many copies
// in one call (grass).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine::render {

class GpuMesh {
  public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const Mesh& mesh);
    void SetInstances(const std::vector<glm::vec4>& instances);
    void Draw() const;
    void DrawInstanced() const;
    bool empty() const { return indexCount_ == 0; }

  private:
    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
    int indexCount_ = 0;
    int instanceCount_ = 0;
};

}  // namespace engine::render
