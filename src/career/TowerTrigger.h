#pragma once
// The tower's contact zone, a trigger a little wider than the tower on a child object: it
// hands what touches it to the tower's DestructionScpt above it.
#include "platform/object/Component.h"

class TowerTrigger : public engine::Component {
  public:
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};
