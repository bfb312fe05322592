#pragma once
// What the window tells the rest of the game beyond the engine's own events. Music pauses
// while the window has no focus: listen to focusChanged (false when focus went away).
// Headless runs never raise it.
#include "platform/object/Event.h"

namespace engine {

class WindowEvents {
  public:
    static WindowEvents& Get();

    Event<bool> focusChanged;
    bool focused() const { return focused_; }

    // Called by the window layer; raises focusChanged only when the focus really changed.
    void SetFocused(bool focused);

  private:
    bool focused_ = true;
};

}  // namespace engine
