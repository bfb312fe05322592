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
    // How far its children reach past its rectangle on each side (folder tabs above a box):
    // counted when it shrinks to fit a screen it would reach past.
    glm::vec2 fitOverhang{0.0f};

    // Fills the parent completely (a full-screen panel).
    void Stretch();
    // Centered on the parent's anchor point at `position`, `size` large.
    void Place(glm::vec2 position, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});

    // The rectangle in reference coordinates, with every parent's placement and scale.
    Rect WorldRect() const;
};

// The rectangle a UI object covers; a plain object without a RectTransform covers its parent's.
Rect WorldRectOf(const GameObject& object);

// The whole window in reference units: a top canvas covers it. The 1920x1080 reference area
// stays centred in it, so a wider window adds room at the sides and a taller one above and
// below. The window sets it every frame; headless it is the reference area.
Rect ScreenArea();
void SetScreenArea(const Rect& area);

// Re-anchors a UI object placed around its parent's centre to the parent's nearest edges (an
// object in an outer third of an axis keeps its distance from that edge), so that on a wider
// or taller screen it stays in its corner. With stretchFullWidth an object as wide as the
// reference area spans the whole width. Tweens of its anchored position move with it.
void PinToNearestEdges(GameObject& object, bool stretchFullWidth = false);
// Re-anchors it to a given anchor (0, 0.5 or 1 per axis), keeping where it is on the
// reference screen: for controls that belong together (a row of buttons).
void PinTo(GameObject& object, glm::vec2 anchor, bool stretchFullWidth = false);
// The same for every child of parent.
void PinChildrenToNearestEdges(GameObject& parent, bool stretchFullWidth = false);

}  // namespace engine::ui
