#pragma once
// The lion's attack volumes touching an opponent right now. A volume that is switched off
// gives no exit callback: it is forgotten once seen off, and switching it on again brings a
// fresh enter only if it really touches the opponent then.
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
    // Forgets volumes that are off or gone.
    void Prune();
    // A volume with this tag is on and touching.
    bool Touching(std::string_view tag) const;
    void Clear() { volumes_.clear(); }

  private:
    std::vector<engine::Ref<engine::GameObject>> volumes_;
};
