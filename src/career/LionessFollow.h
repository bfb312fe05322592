#pragma once
// A lioness that walks after her Target (the lion), and sits down inside triggers tagged
// "Stop" ("animState" 1 walks, 3 sits).
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class Animator;
class GameObject;
class NavAgent;
}  // namespace engine

class LionessFollow : public engine::Component {
  public:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

  private:
    void HeadForTarget();
};
