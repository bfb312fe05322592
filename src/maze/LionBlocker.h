#pragma once
// Keeps the maze lion out of a shut door's bars and the sweeping obstacles' arms: the lion walks
// on the navmesh, which is built with every door open and knows nothing of moving arms, so
// after each step it is pushed back out of any of these boxes it has walked (or been swept)
// into, sliding along the navmesh. Being pushed costs nothing: a maze cannot be lost.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class BoxCollider;
}

class LionBlocker : public engine::Component {
  public:
    std::vector<engine::Ref<engine::BoxCollider>> blockers;
    float radius = 0.6f;
    float height = 1.4f;

    void LateUpdate() override;
};
