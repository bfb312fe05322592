#pragma once
// A loading screen that moves on to "Menu" after 6 s and 4 s more. No scene holds it today.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class Loading : public engine::Component {
  public:
    static constexpr float kFirstWaitSeconds = 6.0f;
    static constexpr float kSecondWaitSeconds = 4.0f;

    engine::Ref<engine::GameObject> slider;  // set in the scene, never used

    void Start() override;
    engine::Sequence SceneLOAD();
};
