#pragma once
// The six planes of a view-projection volume, for skipping what lies wholly outside it.
#include <array>

#include <glm/glm.hpp>

namespace engine::render {

class Frustum {
  public:
    // From any view-projection matrix with OpenGL's clip volume (-w..w on each axis).
    explicit Frustum(const glm::mat4& viewProj);

    // False only when the sphere lies wholly outside one plane: anything that may show stays.
    bool MayShow(glm::vec3 center, float radius) const;

  private:
    std::array<glm::vec4, 6> planes_;  // xyz inward normal, w offset; normalised
};

}  // namespace engine::render
