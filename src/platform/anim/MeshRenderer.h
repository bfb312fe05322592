#pragma once
// What the renderer draws for an object: a named model ("Lion", "Deer", "Hunter",
// "AcaciaTree", "Rock", "Box", ...) with one of its materials chosen by index (a lion's skin),
// a tint, and a size for primitive models.
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::string model = "Box";
    int materialIndex = 0;
    glm::vec4 tint{1.0f};
    bool visible = true;
    glm::vec3 size{1.0f};  // primitive models (boxes, spheres) only
};

}  // namespace engine
