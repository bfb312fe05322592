#pragma once
// A prey's body in the lion's jaws. It rides in front of the lion's head until the lion
// reaches the checkpoint it is carried to, where it is laid down; a carried body is not
// removed, and goes ten seconds after it was laid down.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class CarriedPrey : public engine::Component {
  public:
    engine::Ref<engine::GameObject> carrier;
    engine::Ref<engine::GameObject> destination;
    bool carried = true;

    // The body goes into the lion's jaws: its own steering and body stop.
    static void Pick(engine::GameObject& body, engine::GameObject& lion,
                     engine::GameObject& destination);
    // Lays down what the lion carries to this checkpoint; nothing else.
    static void DropAt(engine::GameObject& lion, engine::GameObject& checkpoint);
    // Whether this object is a body in the lion's jaws.
    static bool IsCarried(const engine::GameObject& body);

    void LateUpdate() override;

  private:
    void Drop();
};
