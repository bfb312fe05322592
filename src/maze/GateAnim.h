#pragma once
// A door between two maze stages: its bars lift away once it is opened.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class GateAnim : public engine::Component {
  public:
    static inline engine::Ref<GateAnim> instance;           // the last door made; nothing reads it
    std::vector<engine::Ref<engine::GameObject>> DoorBars;  // each with its tween

    bool isOpen() const { return open_; }

    void Awake() override;
    void DoorBarAnim();

  private:
    bool open_ = false;
};
