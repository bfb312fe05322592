#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// An axis-aligned rectangle in UI reference coordinates (1920x1080, origin bottom left).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // A rectangle scaled away to nothing (a button tweened to scale 0) covers no point.
    bool Empty() const { return max.x - min.x < 1e-3f || max.y - min.y < 1e-3f; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

inline constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};

}  // namespace engine::ui
