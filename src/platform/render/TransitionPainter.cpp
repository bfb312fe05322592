/*
 * Paints a dark cover over the window in one of four shapes, driven by a single progress value.
 * DrawTransition clamps and eases the progress, then passes it to the shape chosen by the profile.
 * The shapes rely on that value being above 0 and at most 1, and they work in window pixels.
 */
#include "platform/render/TransitionPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Theme.h"

namespace engine::render {
namespace {

const glm::vec4 kCover{0.07f, 0.05f, 0.035f, 1.0f};

float EaseInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

void CircleWipe(UiPainter& p, float t, glm::vec2 window, float alpha) {
    // The view closes to a point in the middle of the screen.
    const glm::vec2 center = window * 0.5f;
    // Half the window's diagonal plus a little, so the opening starts just outside the corners:
    // 1920 by 1080 gives about 1103, and at t = 0.5 the radius is about 552.
    const float far = glm::length(window) * 0.5f + 2.0f;
    const float open = far * (1.0f - t);
    p.Ring(center, open, far + 4.0f, kCover, alpha, 96);
    // The gold rim is dropped once the hole is nearly shut, or a dot would remain in the middle of
    // the covered screen.
    if (open > 2.0f)
        p.Ring(center, open, open + std::max(3.0f, window.y * 0.008f), ui::Theme::kGold,
               alpha * 0.9f, 96);
}

void Slide(UiPainter& p, float t, glm::vec2 window, float alpha) {
    const float edge = window.x * t;
    p.RoundRect({{0.0f, 0.0f}, {edge, window.y}}, kCover, 0.0f, alpha);
    const float stripe = std::max(4.0f, window.x * 0.006f);
    // At t = 1 the cover reaches the right edge and the stripe would lie outside the window.
    if (t < 1.0f)
        p.RoundRect({{edge, 0.0f}, {edge + stripe, window.y}}, ui::Theme::kButton, 0.0f, alpha);
}

void Diamonds(UiPainter& p, float t, glm::vec2 window, float alpha) {
    // A wave of growing diamonds sweeps from left to right; at 1 they tile the screen.
    const float cell = std::max(window.y / 9.0f, 8.0f);
    const int columns = static_cast<int>(std::ceil(window.x / cell)) + 1;
    const int rows = static_cast<int>(std::ceil(window.y / cell)) + 1;
    for (int i = 0; i <= columns; ++i) {
        // Columns start up to 0.45 late and each takes the remaining 0.55 to grow: the first is
        // full at t = 0.55, while the last starts at 0.45 and is full exactly at 1.
        const float delay = 0.45f * static_cast<float>(i) / static_cast<float>(columns);
        const float local = std::clamp((t - delay) / (1.0f - 0.45f), 0.0f, 1.0f);
        if (local <= 0.0f) continue;
        for (int j = 0; j <= rows; ++j)
            p.Diamond({i * cell, j * cell}, cell * local * 1.02f, kCover, alpha);
    }
}

}  // namespace

void DrawTransition(UiPainter& painter, ui::TransitionProfile profile, float progress,
                    glm::vec2 window, float alpha) {
    const float t = EaseInOut(std::clamp(progress, 0.0f, 1.0f));
    // Nothing is drawn at the clear end, which also keeps the slide's stripe from showing at the
    // left edge.
    if (t <= 0.0f) return;
    switch (profile) {
        case ui::TransitionProfile::Fade:
            painter.RoundRect({{0.0f, 0.0f}, window}, kCover, 0.0f, alpha * t);
            break;
        case ui::TransitionProfile::CircleWipe:
            CircleWipe(painter, t, window, alpha);
            break;
        case ui::TransitionProfile::Slide:
            Slide(painter, t, window, alpha);
            break;
        case ui::TransitionProfile::Diamonds:
            Diamonds(painter, t, window, alpha);
            break;
    }
}

}  // namespace engine::render
