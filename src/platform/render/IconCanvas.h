#pragma once
// A square drawing area for code-drawn pictures: coordinates run 0..1 from the top-left
// corner, every colour is multiplied by the picture's tint and alpha.
#include <initializer_list>
#include <vector>

#include <imgui.h>

#include <glm/glm.hpp>

#include "platform/render/UiScale.h"

namespace engine::render {

class IconCanvas {
  public:
    IconCanvas(ImDrawList* list, const PixelRect& rect, glm::vec4 tint, float alpha);

    ImVec2 At(glm::vec2 unit) const;
    float Length(float unit) const { return unit * size_; }

    void Circle(glm::vec2 c, float r, glm::vec3 color, float opacity = 1.0f);
    void Ring(glm::vec2 c, float r, float thickness, glm::vec3 color, float opacity = 1.0f);
    void Ellipse(glm::vec2 c, glm::vec2 radii, glm::vec3 color, float angle = 0.0f);
    // A filled convex polygon.
    void Poly(std::initializer_list<glm::vec2> points, glm::vec3 color, float opacity = 1.0f);
    // Any simple polygon shaped like a star around its first point (fills as a fan).
    void Fan(glm::vec2 center, const std::vector<glm::vec2>& rim, glm::vec3 color);
    void Line(std::initializer_list<glm::vec2> points, float thickness, glm::vec3 color,
              bool closed = false);
    void Arc(glm::vec2 c, float r, float fromRadians, float toRadians, float thickness,
             glm::vec3 color);
    void Box(glm::vec2 min, glm::vec2 max, float radius, glm::vec3 color, float opacity = 1.0f);
    void Star(glm::vec2 c, float outer, float inner, glm::vec3 color);
    // A round badge behind a portrait: a warm disc with a rim.
    void Badge(glm::vec3 fill, glm::vec3 rim);

  private:
    ImU32 Color(glm::vec3 color, float opacity) const;
    ImDrawList* list_;
    glm::vec2 origin_;
    float size_;
    glm::vec4 tint_;
    float alpha_;
};

}  // namespace engine::render
