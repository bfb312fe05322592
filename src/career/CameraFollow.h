#pragma once
// Turns its object to look straight at the player after every frame's updates.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class CameraFollow : public engine::Component {
  public:
    engine::Ref<engine::GameObject> player;

    void LateUpdate() override;
};
