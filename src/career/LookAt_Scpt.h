#pragma once
// Keeps an object turned towards the lion on the ground plane (its pitch and roll kept).
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class LookAt_Scpt : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;

    void Start() override;
    void Update() override;

  private:
    bool warned_ = false;
};
