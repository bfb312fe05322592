#pragma once
// On the lion: cues "prey nearby" when a living prey the level asks for comes within reach,
// and again only after every such prey has been left well behind.
#include "platform/object/Component.h"

class PreyNearbyCue : public engine::Component {
  public:
    static constexpr float kNearMetres = 15.0f;
    static constexpr float kFarMetres = 25.0f;  // all this far before the next cue
    static constexpr float kCheckSeconds = 0.5f;

    void Update() override;

  private:
    float sinceCheck_ = kCheckSeconds;
    bool near_ = false;
};
