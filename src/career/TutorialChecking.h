#pragma once
// On a level with a tutorial: hides the joystick hint and marks the first tutorial play
// ("FirstTime" 1).
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class TutorialChecking : public engine::Component {
  public:
    engine::Ref<engine::GameObject> joystickTutorial;

    void Start() override;
    // Bound in the scene: the play controller's objective panel on.
    void ShowObjective();
};
