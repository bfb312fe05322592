#pragma once
// Shakes the picture for a moment (the lion hit by a bullet), unless the player turned screen
// shake off: then the camera never moves on its own. It sits on the main camera and moves the
// shown view by a small offset that dies away.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class CameraShake : public engine::Component {
  public:
    static inline engine::Ref<CameraShake> instance;

    static constexpr float kHitMetres = 0.18f;
    static constexpr float kHitSeconds = 0.35f;

    // A shake of up to `metres` that dies away over `seconds` of game time.
    static void Jolt(float metres = kHitMetres, float seconds = kHitSeconds);

    void Awake() override;
    void Update() override;

  private:
    float metres_ = 0.0f;
    float seconds_ = 0.0f;
    float left_ = 0.0f;
    float phase_ = 0.0f;
};
