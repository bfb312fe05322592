#pragma once
// Small UI effects: the shine that sweeps across a button, full-screen transitions between
// screens, and the minimap with its markers.
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Event.h"

namespace engine {
class Engine;
class World;
}  // namespace engine

namespace engine::ui {

// A light sweep over its object while `shining` is on.
class Shine : public Component {
  public:
    bool shining = true;
    float period = 2.0f;  // seconds per sweep
};

// The four transition looks.
enum class TransitionProfile { Fade, CircleWipe, Slide, Diamonds };

struct TransitionRequest {
    TransitionProfile profile = TransitionProfile::Fade;
    float duration = 1.0f;                   // real seconds until the screen is covered
    float removeAfter = 0.5f;                // real seconds after that until the overlay is gone
    std::optional<std::string> sceneToLoad;  // loaded when the screen is covered
    std::function<void()> onComplete;        // called when the screen is covered
};

// A full-screen transition on the topmost canvas; it survives the scene load it triggers.
// Its overlay takes every press while it is on screen. It runs in real time, so a paused
// game still changes screens.
class ScreenTransition : public Component {
  public:
    static constexpr int kSortOrder = 1000;

    TransitionRequest request;
    float progress() const { return progress_; }  // 0..1 covering, then 1
    bool covered() const { return covered_; }

    // A new root object "ScreenTransition" (long-lived) with its canvas, overlay and this
    // component, playing `request`.
    static ScreenTransition* Play(World& world, TransitionRequest request);

    void Update() override;

  private:
    void Cover(Engine& engine);

    float elapsed_ = 0.0f;  // while covering, then since covered
    float progress_ = 0.0f;
    bool covered_ = false;
    bool removing_ = false;
};

// The outline that tells markers apart without their colour.
enum class MarkerShape { Circle, Square, Diamond, Triangle };

// While on, markers carry their shape as well as their colour: minimap markers are drawn in
// their shape instead of all round, and ShapeMarks show. Off by default.
void SetMarkerShapes(bool on);
bool MarkerShapes();

// A marker shown on the minimap for a world object; remove the component (or switch it off)
// to take the marker away.
class MinimapMarker : public Component {
  public:
    std::string icon;  // the picture name, drawn by the renderer
    glm::vec4 color{1.0f, 0.2f, 0.2f, 1.0f};
    MarkerShape shape = MarkerShape::Circle;
};

// A small filled shape with a dark rim over its rectangle, shown only while MarkerShapes()
// is on: the shape of a kind of marker on a HUD icon (a task's target, an attack marker).
class ShapeMark : public Component {
  public:
    MarkerShape shape = MarkerShape::Circle;
    glm::vec4 color{1.0f};
};

// The minimap: a round window on the world around `center`, showing active markers.
class Minimap : public Component {
  public:
    Ref<GameObject> center;
    float worldRadius = 60.0f;
};

}  // namespace engine::ui
