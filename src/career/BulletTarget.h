#pragma once
// A hunter's homing bullet: flies forward, turning towards a point just above its target.
// It vanishes into the lion (taking `damage` from its health) and is gone two seconds later;
// anything else but the lion's own volumes stops it at once.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

class BulletTarget : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Target;
    float speed = 10.0f;
    float rotationSpeed = 5.0f;
    float morenum = 0.8f;  // height above the target's feet to aim at
    glm::vec3 targetposition{0.0f};
    float damage = 0.0f;  // health points taken from the lion it hits

    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

  private:
    static bool FliesThrough(const engine::GameObject& other);
    void HitLion(engine::GameObject& lion);
    engine::Sequence DestroyLater(float seconds);

    bool spent_ = false;  // it has hit something
};
