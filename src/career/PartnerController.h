#pragma once
// A partner that walks to its target (a goal, or the lion) on the navmesh.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
class NavAgent;
}  // namespace engine

class PartnerController : public engine::Component {
  public:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::GameObject> target;  // optional

    void Update() override;
    // 1: stops 5 m short of the target; 2: 2 m short; any other index changes nothing.
    void SetTarget(int TargetIndex);
};
