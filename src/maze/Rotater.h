#pragma once
// A spinning decoration (a coin, the end point's star): it turns about its vertical axis.
#include "platform/object/Component.h"

class Rotater : public engine::Component {
  public:
    float MoveSpeed = 20.0f;  // degrees per second

    void Update() override;
};
