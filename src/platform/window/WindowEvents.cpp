/*
 * Holds one shared focus state, stored before listeners run so focused() already matches their
 * argument.
 */
#include "platform/window/WindowEvents.h"

namespace engine {

WindowEvents& WindowEvents::Get() {
    static WindowEvents events;
    return events;
}

void WindowEvents::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusChanged.Invoke(focused);
}

}  // namespace engine
