#pragma once
// Drawing helpers on an ImGui draw list, in window pixels: rounded panels with shadows, candy
// buttons, fills, pies, rings, soft bands and laid-out text.
#include <string>

#include <imgui.h>

#include <glm/glm.hpp>

#include "platform/render/UiScale.h"
#include "platform/ui/Text.h"

namespace engine::render {

ImU32 ToImColor(glm::vec4 color, float alpha = 1.0f);
glm::vec4 Shade(glm::vec4 color, float factor);        // darker below 1, lighter above
glm::vec4 TowardWhite(glm::vec4 color, float amount);  // 0 keeps, 1 white
glm::vec4 Desaturate(glm::vec4 color, float amount);   // 0 keeps, 1 grey

class UiPainter {
  public:
    explicit UiPainter(ImDrawList* list) : list_(list) {}
    ImDrawList* list() const { return list_; }

    void RoundRect(const PixelRect& rect, glm::vec4 color, float radius, float alpha);
    // A raised panel: soft drop shadow, face, a thin light rim.
    void Panel(const PixelRect& rect, glm::vec4 color, float radius, float alpha);
    // A candy button face: darker lip below, face, glossy top half.
    void ButtonFace(const PixelRect& rect, glm::vec4 color, float radius, float alpha,
                    bool pressed);
    // A screen's background: the panel colour as a warm evening glow, darker at the edges,
    // over the silhouette of a savanna horizon.
    void Backdrop(const PixelRect& rect, glm::vec4 color, float alpha);
    void SoftShadow(const PixelRect& rect, float radius, float spread, float alpha);
    // A pie clockwise from `from` to `to` (fractions of a turn from twelve o'clock), clipped
    // to rect.
    // With round, the pie is the circle inside rect (a cooldown over a round picture).
    void Pie(const PixelRect& rect, float from, float to, glm::vec4 color, float alpha,
             bool round = false);
    // Fills between two circles (a ring or, with a huge outer radius, everything outside).
    void Ring(glm::vec2 center, float inner, float outer, glm::vec4 color, float alpha,
              int segments = 64);
    // A slanted light band across rect, brightest in the middle (the shine).
    void Band(const PixelRect& rect, float centerX, float width, glm::vec4 color, float alpha);
    void Diamond(glm::vec2 center, float halfSize, glm::vec4 color, float alpha);

  private:
    ImDrawList* list_;
};

class ImGuiLayer;

struct TextStyle {
    float pixels = 20.0f;
    bool bold = false;
    ui::TextAlign align = ui::TextAlign::Center;
    glm::vec4 color{1.0f};
    float alpha = 1.0f;
    bool outline = false;
};

// Lays the text out in rect (wrapping at spaces and line breaks, shrinking when it would not
// fit) and draws it centred vertically.
void DrawText(ImDrawList* list, const ImGuiLayer& fonts, const std::string& text,
              const PixelRect& rect, const TextStyle& style);

}  // namespace engine::render
