#pragma once
// Dresses the maze's lion in the skin of the selected lion.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class GameManager_MazeMode : public engine::Component {
  public:
    engine::Ref<engine::GameObject> player;
    std::vector<int> LionMaterial;  // one skin per lion index
    engine::Ref<engine::MeshRenderer> PlayerMeshRender;

    void Start() override;
};
