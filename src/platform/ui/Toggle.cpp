/*
 * Changes a toggle's state and notifies listeners on a real change.
 */
#include "platform/ui/Slider.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

}  // namespace engine::ui
