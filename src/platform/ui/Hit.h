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

// Every active UI object in drawing order (back to front).
std::vector<GameObject*> DrawOrder(const World& world);

// The topmost object at point that takes presses, or nullptr.
GameObject* HitTest(const World& world, glm::vec2 point);

struct PressCheck {
    bool pressable = false;
    std::string why;  // "inactive", "not interactable", "covered by Canvas/Panel", ...
};

// Whether a press at the centre of the button on `object` would reach it.
PressCheck CheckPress(const World& world, GameObject& object);
// Presses the button on `object` as a player would (through the hit test).
PressCheck Press(World& world, GameObject& object);
// A pointer press at point: clicks the button it reaches, if any; returns that button's
// object or nullptr.
GameObject* ClickAt(World& world, glm::vec2 point);

}  // namespace engine::ui
