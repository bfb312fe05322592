#pragma once
// A root of UI. Canvases draw (and take presses) by sort order, higher on top; within a
// canvas, later objects in the tree are on top of earlier ones.
#include "platform/object/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas : public Component {
  public:
    int sortOrder = 0;
};

// Fades and gates a whole subtree: alpha multiplies every graphic below it; interactable false
// makes every button below it unpressable; blocksRaycasts false lets presses through.
// A group applies to its own object and everything below it; a disabled group does nothing.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The product of the alphas of every group on the object and above it.
float GroupAlpha(const GameObject& object);
// False when a group on the object or above it is not interactable.
bool GroupsInteractable(const GameObject& object);
// False when a group on the object or above it lets presses through.
bool GroupsBlockRaycasts(const GameObject& object);

}  // namespace engine::ui
