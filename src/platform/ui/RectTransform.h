#pragma once
// Where a UI object sits inside its parent's rectangle: anchors as fractions of the parent,
// a pivot as a fraction of itself, an offset from the anchors and a size. Scale comes from
// the object's transform (tweens scale panels in and out).
#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Fills the parent completely (a full-screen panel).
    void Stretch();
    // Centered on the parent's anchor point at `position`, `size` large.
    void Place(glm::vec2 position, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});

    // The rectangle in reference coordinates, with every parent's placement and scale.
    Rect WorldRect() const;
};

// The rectangle a UI object covers; a plain object without a RectTransform covers its parent's.
Rect WorldRectOf(const GameObject& object);

}  // namespace engine::ui
