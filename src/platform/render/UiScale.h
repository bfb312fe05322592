#pragma once
// Maps the UI's 1920x1080 reference space (origin bottom left) onto the window (pixels, origin
// top left). The reference area is scaled uniformly to fit the window and centred; an edge of
// a shape that lies on the reference border is pushed out to the window border, so
// full-screen panels, overlays and transitions also cover the bars a wider or taller window
// leaves beside the reference area.
#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace engine::render {

// A rectangle in window pixels, y down.
struct PixelRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
};

class UiScale {
  public:
    UiScale() = default;
    // playerScale (the player's UI scale, 1 is 100%) enlarges or shrinks the area around the
    // window's centre; the screen area in reference units changes with it.
    explicit UiScale(glm::vec2 windowPixels, float playerScale = 1.0f);

    float scale() const { return scale_; }
    glm::vec2 windowPixels() const { return window_; }

    glm::vec2 ToPixels(glm::vec2 reference) const;
    glm::vec2 ToReference(glm::vec2 pixels) const;
    float ToPixels(float referenceLength) const { return referenceLength * scale_; }
    PixelRect ToPixels(const ui::Rect& reference) const;
    // The same, with edges on the reference border bled to the window border (for plain
    // shapes; pictures keep their proportions).
    PixelRect ToPixelsBleeding(const ui::Rect& reference) const;

  private:
    glm::vec2 window_{ui::kReferenceResolution};
    glm::vec2 offset_{0.0f};  // pixels from the window's top-left corner to the area's
    float scale_ = 1.0f;
};

}  // namespace engine::render
