#pragma once
// Removes its object once the lion has left it more than `gap` units behind along z (pieces
// and shots the play has moved past).
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class Destroyer : public engine::Component {
  public:
    engine::Ref<engine::GameObject> player;
    float gap = 15.0f;

    void Start() override;
    void Update() override;
};
