#include "platform/render/UiScale.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr float kBorderSlack = 0.5f;  // reference pixels

}  // namespace

UiScale::UiScale(glm::vec2 windowPixels, float playerScale)
    : window_(glm::max(windowPixels, glm::vec2(1.0f))) {
    scale_ =
        std::min(window_.x / ui::kReferenceResolution.x, window_.y / ui::kReferenceResolution.y) *
        std::max(playerScale, 0.1f);
    offset_ = (window_ - ui::kReferenceResolution * scale_) * 0.5f;
}

glm::vec2 UiScale::ToPixels(glm::vec2 reference) const {
    return {offset_.x + reference.x * scale_,
            offset_.y + (ui::kReferenceResolution.y - reference.y) * scale_};
}

glm::vec2 UiScale::ToReference(glm::vec2 pixels) const {
    return {(pixels.x - offset_.x) / scale_,
            ui::kReferenceResolution.y - (pixels.y - offset_.y) / scale_};
}

PixelRect UiScale::ToPixels(const ui::Rect& reference) const {
    return {ToPixels(glm::vec2(reference.min.x, reference.max.y)),
            ToPixels(glm::vec2(reference.max.x, reference.min.y))};
}

PixelRect UiScale::ToPixelsBleeding(const ui::Rect& reference) const {
    PixelRect rect = ToPixels(reference);
    const glm::vec2 border = ui::kReferenceResolution;
    const auto on = [](float edge, float line) { return std::abs(edge - line) <= kBorderSlack; };
    // Only a backdrop or a bar (a shape spanning the reference area in one direction at least)
    // bleeds: a control in a corner that the layout moved out to a wider window's edge keeps
    // its own size, and so does a shape that reaches past the border already (laid out over
    // the whole window, as a tall window's panels are).
    const bool spansX = on(reference.min.x, 0.0f) && on(reference.max.x, border.x);
    const bool spansY = on(reference.min.y, 0.0f) && on(reference.max.y, border.y);
    if (!spansX && !spansY) return rect;
    if (on(reference.min.x, 0.0f)) rect.min.x = std::min(rect.min.x, 0.0f);
    if (on(reference.max.x, border.x)) rect.max.x = std::max(rect.max.x, window_.x);
    if (on(reference.max.y, border.y)) rect.min.y = std::min(rect.min.y, 0.0f);
    if (on(reference.min.y, 0.0f)) rect.max.y = std::max(rect.max.y, window_.y);
    return rect;
}

}  // namespace engine::render
