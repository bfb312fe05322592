#pragma once
// The splash: a tap-to-play panel, then a loading panel for the 10 s until the menu.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class SplashManager : public engine::Component {
  public:
    static constexpr float kMenuDelaySeconds = 10.0f;

    engine::Ref<engine::GameObject> TapToPlaypanel;
    engine::Ref<engine::GameObject> loadingpanel;

    void Start() override;
    void TapButton();
    engine::Sequence LoadfromSplash();

  private:
    bool tapped_ = false;
};
