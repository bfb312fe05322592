#pragma once
// A sweeping obstacle: it turns about its own vertical axis.
#include "platform/object/Component.h"

class moveObstacle : public engine::Component {
  public:
    float speed = 5.0f;  // degrees per second

    void Update() override;
};
