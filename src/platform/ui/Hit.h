#pragma once
// One order for drawing and pressing: canvases by sort order (ties in tree order), then tree
// order inside each canvas. Drawing walks it forwards; presses take the last object hit.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Slider;

// Every active UI object in drawing order (back to front). A canvas inside another canvas
// is drawn as a canvas of its own.
std::vector<GameObject*> DrawOrder(const World& world);

// Whether the object stops a press (an active raycast-target graphic or a control's face,
// not under a group that lets presses through).
bool TakesPresses(const GameObject& object);

// The topmost object at point that takes presses, or nullptr.
GameObject* HitTest(const World& world, glm::vec2 point);
// The object, or the nearest one above it, that has a button, toggle or slider; or nullptr.
GameObject* ControlAbove(GameObject* object);
// The button, toggle or slider a press at point reaches (the hit object or the nearest one
// above it), or nullptr. For hover and held looks; it presses nothing.
GameObject* ControlAt(const World& world, glm::vec2 point);

struct PressCheck {
    bool pressable = false;
    // "no button", "inactive", "disabled", "not interactable", "outside the screen",
    // "takes no presses", "covered by Canvas/Panel"
    std::string why;
};

// Whether a press at the centre of the button (or toggle) on `object` would reach it.
PressCheck CheckPress(const World& world, GameObject& object);
// Presses the button on `object` as a player would (through the hit test); a toggle flips.
PressCheck Press(World& world, GameObject& object);
// A pointer press at point: clicks the button it reaches (flips a toggle, sets a slider
// from x), if it can be used; returns that control's object or nullptr.
GameObject* ClickAt(World& world, glm::vec2 point);
// Sets the slider's value from the x of point across its rectangle (a drag); false when
// the slider cannot be used.
bool DragSliderTo(World& world, Slider& slider, glm::vec2 point);

}  // namespace engine::ui
