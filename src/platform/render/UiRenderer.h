#pragma once
// Draws the retained UI tree on top of the world, back to front in the UI's own drawing
// order: panels, pictures, labels, sliders, toggles, buttons in their hover, pressed and
// disabled looks, shines, the minimap and screen transitions, all faded by canvas groups.
#include <glm/glm.hpp>

#include "platform/render/UiScale.h"

struct ImDrawList;

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::render {

class ImGuiLayer;
class UiPainter;

class UiRenderer {
  public:
    // realTime drives shines; viewYaw (radians) turns the minimap with the camera.
    void Draw(const World& world, const UiScale& scale, ImDrawList* list, const ImGuiLayer& fonts,
              float realTime, float viewYaw);

  private:
    struct Look;
    Look LookOf(GameObject& object) const;
    void DrawObject(const World& world, GameObject& object, UiPainter& painter);
    void DrawImage(GameObject& object, const Look& look, UiPainter& painter);
    void DrawSlider(GameObject& object, const Look& look, UiPainter& painter);
    void DrawToggle(GameObject& object, const Look& look, UiPainter& painter);
    void DrawLabel(GameObject& object, const Look& look, UiPainter& painter);
    void DrawShine(GameObject& object, const Look& look, UiPainter& painter);
    void Reshape(ImDrawList* list, int firstVertex, const Look& look) const;

    UiScale scale_;
    const ImGuiLayer* fonts_ = nullptr;
    float time_ = 0.0f;
    float viewYaw_ = 0.0f;
};

}  // namespace engine::render
