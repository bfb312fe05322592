#pragma once
// On a prey whose death opens a checkpoint ("take your prey to your place"): its death
// switches NextObject on and, with carry, puts the body in the lion's jaws until the lion
// reaches that checkpoint.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class OpenOnDeath : public engine::Component {
  public:
    engine::Ref<engine::GameObject> NextObject;
    bool carry = false;

    // Bound to the prey's death event, after its enemy record has reported the death.
    void OpenNext();
};
