#pragma once
// Play stops while the window is in the background: when the window loses its focus during
// play, game time stops under a "Paused — click to continue" overlay (no advertisement), and
// a click on it (or Esc) goes on. Game time that something else has stopped already (the
// pause panel, a pop-up, the tutorial) is left as it is, and so is its panel.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class FocusPause : public engine::Component {
  public:
    engine::Ref<engine::GameObject> overlay;

    bool holding() const { return holding_; }
    void OnFocusChanged(bool focused);
    void Continue();

    void Awake() override;

  private:
    bool holding_ = false;
};
