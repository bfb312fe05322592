#pragma once
// The guide line: the walkable route from this object to the destination, recomputed every
// recalculationTime and drawn a little above the ground. Draw shows it, Stop hides it.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

class NavmeshPathDraw : public engine::Component {
  public:
    engine::Ref<engine::GameObject> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1f;
    engine::LayerMask groundLayers = engine::kAllLayers;
    std::vector<glm::vec3> path;  // the corners of the last route found
    engine::Ref<engine::LineRenderer> lr;
    float time = 0.0f;
    bool stopped = false;
    float lift = 0.15f;  // how far above the ground the line floats

    void Awake() override;
    void Update() override;
    void Draw();
    void Stop();

  private:
    float GroundHeight(const glm::vec3& from) const;
};
