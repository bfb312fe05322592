#pragma once
// On the lion, beside its LionController: keeps its sprint hold- or toggle-to-sprint as the
// player chose, so a change in the settings holds from the next frame.
#include "platform/animal/LionController.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SprintModeSetting : public engine::Component {
  public:
    void Update() override;

  private:
    engine::Ref<engine::LionController> steering_;  // found once, not looked up every frame
};
