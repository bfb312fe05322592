#pragma once
// The only controller of "Quit": ends the application as soon as the scene starts.
#include "platform/object/Component.h"

class QuitManager : public engine::Component {
  public:
    void Start() override;
};
