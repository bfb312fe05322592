#pragma once
// The lion's attack volumes touching an opponent right now. A volume that is switched off
// gives no exit callback, so one that is off no longer counts, and switching it on again
// brings a fresh enter for whatever it really touches then.
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class VolumeContacts {
  public:
    void Enter(engine::GameObject& volume);
    void Exit(engine::GameObject& volume);
    // A volume with this tag is on and touching.
    bool Touching(std::string_view tag) const;
    void Clear() { volumes_.clear(); }

  private:
    std::vector<engine::Ref<engine::GameObject>> volumes_;
};
