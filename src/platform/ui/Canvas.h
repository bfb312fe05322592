#pragma once
// A root of UI. Canvases draw (and take presses) by sort order, higher on top; within a
// canvas, later objects in the tree are on top of earlier ones.
#include "platform/object/Component.h"

namespace engine::ui {

class Canvas : public Component {
public:
    int sortOrder = 0;
};

// Fades and gates a whole subtree: alpha multiplies every graphic below it; interactable false
// makes every button below it unpressable; blocksRaycasts false lets presses through.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine::ui
