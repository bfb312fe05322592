#pragma once
// A ball of a maze stage: every bump by the lion pushes it towards its hole, from whatever
// side it comes; in the hole it shows the ball sunk, marks the stage done on the status bar
// and lets the next door the lion walks into open (BallInHole, shared by the scene's balls).
#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class MovetoHole : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TargetHole;
    engine::Ref<engine::GameObject> StatusBar;  // child 1: stage open, child 2: stage done
    glm::vec4 BallMaterial{1.0f};               // the look the sunk ball takes in its hole
    static inline bool BallInHole = false;
    float pushImpulse = 1.0f;

    void Start() override;
    void OnCollisionEnter(engine::GameObject& other) override;

  private:
    void PushTowardsHole();
    void SinkInto(engine::GameObject& hole);

    bool sunk_ = false;
};
