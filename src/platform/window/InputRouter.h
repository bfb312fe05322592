#pragma once
// Feeds SDL's keyboard, mouse, touch and gamepad events into the engine: named keys, the
// movement and camera axes, the touch count, the pointer, and presses on the UI. A left
// click or a tap presses the button under it on release (if it is still over the same
// button); a drag that starts on the world turns the camera; keys press the buttons bound
// to them.
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/input/InputBindings.h"
#include "platform/object/Ref.h"
#include "platform/render/UiScale.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Engine;
class GameObject;
class World;
namespace ui {
class Button;
class Slider;
class Toggle;
}  // namespace ui

// A tap at a point in reference pixels, as a finger that lands and lifts at once: it presses
// the control there, or the world-click button when no UI is hit. Returns what it pressed.
GameObject* TapAt(World& world, glm::vec2 point);

class InputRouter {
  public:
    explicit InputRouter(Engine& engine) : engine_(engine) {}
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // scale maps drawable pixels to the UI; pixelsPerPoint converts event coordinates (window
    // units) to drawable pixels.
    void Handle(const SDL_Event& event, const render::UiScale& scale, glm::vec2 pixelsPerPoint);
    // Writes the frame's axes, touch count and hover looks; call once before each tick.
    void BeforeTick();
    // Lets go of every held key and finger (the window lost focus).
    void ReleaseAll();

    bool fullscreenRequested = false;  // F11 was pressed; the window takes and clears it

  private:
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void PointerDown(glm::vec2 point);
    void PointerMove(glm::vec2 point);
    void PointerUp(glm::vec2 point);
    void DragSlider(glm::vec2 point);
    void UpdateTouchCount();
    void UpdateHover();
    void Feed(const char* axis, float value, float& fed);
    void HandleController(const SDL_Event& event);
    void PadButton(int padId, const std::string& button, bool down);
    void NotePad(int padId);

    Engine& engine_;
    std::set<std::string> keysHeld_;
    std::set<long long> fingers_;
    long long primaryFinger_ = -1;
    bool mouseDown_ = false;
    bool cameraDrag_ = false;
    bool pointerSeen_ = false;
    glm::vec2 pointer_{0.0f};
    glm::vec2 drag_{0.0f};
    Ref<GameObject> pressTarget_;
    Ref<ui::Button> pressedButton_;
    Ref<ui::Slider> draggedSlider_;
    Ref<ui::Button> hoveredButton_;
    std::map<int, _SDL_GameController*> controllers_;
    std::map<int, InputDevice> families_;         // Xbox- or PlayStation-style, by pad
    std::map<std::string, std::string> padKeys_;  // held pad button: the key it pressed
    glm::vec2 leftStick_{0.0f}, rightStick_{0.0f};
    bool triggerPulled_[2] = {false, false};   // left, right
    float fed_[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // Horizontal, Vertical, Mouse X, Mouse Y
    float dragPixelsPerReference_ = 1.0f;
};

}  // namespace engine
