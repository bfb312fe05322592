/*
 * Raises a button's event only while the button itself is usable; canvas groups are not consulted
 * here.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

bool Button::CanBeClicked() const {
    return interactable && IsActiveAndEnabled();
}

void Button::Click() {
    if (CanBeClicked()) onClick.Invoke();
}

}  // namespace engine::ui
