/*
 * Turns shapes given in unit coordinates into pixel shapes on an ImGui draw list. The constructor
 * fixes a square inside the target rectangle; after that At places points, Length scales sizes and
 * Color applies tint and alpha for the drawing methods. Shapes land on the list at once, so later
 * calls paint over earlier ones. The list is borrowed and must outlive the canvas's use.
 */
#include "platform/render/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/UiPainter.h"

namespace engine::render {

IconCanvas::IconCanvas(ImDrawList* list, const PixelRect& rect, glm::vec4 tint, float alpha)
    : list_(list), tint_(tint), alpha_(alpha) {
    // The shorter side sets the scale, so pictures keep their proportions: a 200 by 100 rectangle
    // gives a square of 100, starting 50 pixels in from the left.
    size_ = std::min(rect.size().x, rect.size().y);
    origin_ = rect.center() - glm::vec2(size_ * 0.5f);
}

// Nothing is clamped or clipped here, so points outside 0..1 land outside the square.
ImVec2 IconCanvas::At(glm::vec2 u) const {
    const glm::vec2 p = origin_ + u * size_;
    return {p.x, p.y};
}

ImU32 IconCanvas::Color(glm::vec3 color, float opacity) const {
    return ToImColor(glm::vec4(color, 1.0f) * tint_, alpha_ * opacity);
}

void IconCanvas::Circle(glm::vec2 c, float r, glm::vec3 color, float opacity) {
    list_->AddCircleFilled(At(c), Length(r), Color(color, opacity), 32);
}

void IconCanvas::Ring(glm::vec2 c, float r, float thickness, glm::vec3 color, float opacity) {
    list_->AddCircle(At(c), Length(r), Color(color, opacity), 32, Length(thickness));
}

void IconCanvas::Ellipse(glm::vec2 c, glm::vec2 radii, glm::vec3 color, float angle) {
    constexpr int kSteps = 28;
    const float ca = std::cos(angle), sa = std::sin(angle);
    for (int i = 0; i < kSteps; ++i) {
        // Stops one step short of a full turn, because the fill joins the last point to the first.
        const float t = glm::two_pi<float>() * static_cast<float>(i) / kSteps;
        const glm::vec2 local{std::cos(t) * radii.x, std::sin(t) * radii.y};
        // Scaled by the radii first, then rotated, then moved to c. With y growing downwards, a
        // positive angle turns the ellipse clockwise on screen.
        list_->PathLineTo(
            At(c + glm::vec2(local.x * ca - local.y * sa, local.x * sa + local.y * ca)));
    }
    list_->PathFillConvex(Color(color, 1.0f));
}

void IconCanvas::Poly(std::initializer_list<glm::vec2> points, glm::vec3 color, float opacity) {
    for (const glm::vec2& p : points) list_->PathLineTo(At(p));
    // Filling also empties the list's shared path, so the next shape starts clean; points left
    // without a fill or stroke would join it.
    list_->PathFillConvex(Color(color, opacity));
}

void IconCanvas::Fan(glm::vec2 center, const std::vector<glm::vec2>& rim, glm::vec3 color) {
    const ImU32 col = Color(color, 1.0f);
    // Slices without anti-aliased fringes, which would show as seams.
    const ImDrawListFlags flags = list_->Flags;
    list_->Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (size_t i = 0; i < rim.size(); ++i)
        list_->AddTriangleFilled(At(center), At(rim[i]), At(rim[(i + 1) % rim.size()]), col);
    // The list is shared with other drawing code, so its flags go back to what they were.
    list_->Flags = flags;
}

void IconCanvas::Line(std::initializer_list<glm::vec2> points, float thickness, glm::vec3 color,
                      bool closed) {
    for (const glm::vec2& p : points) list_->PathLineTo(At(p));
    list_->PathStroke(Color(color, 1.0f), closed ? ImDrawFlags_Closed : 0, Length(thickness));
}

void IconCanvas::Arc(glm::vec2 c, float r, float from, float to, float thickness, glm::vec3 color) {
    // Angles are in radians from the right-hand side, growing clockwise on screen.
    list_->PathArcTo(At(c), Length(r), from, to, 24);
    list_->PathStroke(Color(color, 1.0f), 0, Length(thickness));
}

void IconCanvas::Box(glm::vec2 min, glm::vec2 max, float radius, glm::vec3 color, float opacity) {
    list_->AddRectFilled(At(min), At(max), Color(color, opacity), Length(radius));
}

void IconCanvas::Star(glm::vec2 c, float outer, float inner, glm::vec3 color) {
    std::vector<glm::vec2> rim;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps 36 degrees, so even steps make the five tips and odd ones
        // the notches between them.
        const float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        rim.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    Fan(c, rim, color);
}

void IconCanvas::Badge(glm::vec3 fill, glm::vec3 rim) {
    // Order matters: the smaller fill covers the rim disc and leaves a ring 0.05 wide, then a
    // paler disc set a little higher lightens the upper part.
    Circle({0.5f, 0.5f}, 0.48f, rim);
    Circle({0.5f, 0.5f}, 0.43f, fill);
    Circle({0.5f, 0.4f}, 0.3f, glm::mix(fill, glm::vec3(1.0f), 0.12f), 0.6f);
}

}  // namespace engine::render
