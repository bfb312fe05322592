#pragma once
// An attack volume of an animal (a trigger collider on a child object): remembers which
// objects are inside it, from the trigger's enter and exit callbacks. Switching it off
// forgets them; switching it on again gets a fresh enter for whatever already overlaps it.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class GameObject;

class AttackVolume : public Component {
  public:
    // Objects inside now, those destroyed since left out.
    std::vector<GameObject*> Inside() const;

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void OnDisable() override { inside_.clear(); }

  private:
    std::vector<Ref<GameObject>> inside_;
};

}  // namespace engine
