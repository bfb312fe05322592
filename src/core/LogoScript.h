#pragma once
// The first scene of a normal start: shows the logo, then hands over to the splash.
#include "platform/object/Component.h"

class LogoScript : public engine::Component {
  public:
    static constexpr float kLogoSeconds = 6.0f;

    void Start() override;
    engine::Sequence GoTOSplash();
};
