#pragma once
#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace engine::ui {

// Something drawn in the UI: a colour and whether it takes presses (and so blocks what is
// drawn below it).
class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

}  // namespace engine::ui
