#pragma once
#include "platform/object/Component.h"
#include "platform/object/Event.h"

namespace engine::ui {

// A pressable control. It takes presses through the Graphic on its object (its face).
class Button : public Component {
  public:
    bool interactable = true;
    Event<> onClick;

    // Look state, kept by the window for drawing.
    bool hovered = false;
    bool held = false;

    // Raises onClick when the button is active, enabled and interactable. This is what a
    // press that reached the button does; it does no hit testing.
    void Click();
    bool CanBeClicked() const;
};

}  // namespace engine::ui
