#pragma once
// On the lion, beside its LionController: keeps its sprint hold- or toggle-to-sprint as the
// player chose, so a change in the settings holds from the next frame.
#include "platform/object/Component.h"

class SprintModeSetting : public engine::Component {
  public:
    void Update() override;
};
