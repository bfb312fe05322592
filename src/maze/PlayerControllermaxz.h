#pragma once
// The maze lion's trigger handler: the end point completes the level, a door opens once a
// ball is in its hole, the owner cheers, and a ball touched is remembered.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class MovetoHole;

class PlayerControllermaxz : public engine::Component {
  public:
    engine::Ref<MovetoHole> MovetoHoleScript;  // the ball last touched

    void OnTriggerEnter(engine::GameObject& other) override;

  private:
    void TouchDoor(engine::GameObject& door);
};
