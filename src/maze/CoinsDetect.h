#pragma once
// A coin of a maze: the lion picks it up once, with its sound and sparkle; the pickup goes
// away two seconds later. `picked` is the scene's hook for counting it.
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class CoinsDetect : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Coins;      // the coin's visible object
    engine::Ref<engine::GameObject> GlowPoint;  // its glow
    engine::Event<> picked;

    void OnTriggerEnter(engine::GameObject& other) override;

  private:
    engine::Sequence RemoveLater();

    bool collected_ = false;
};
