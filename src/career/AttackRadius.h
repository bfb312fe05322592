#pragma once
// A probe for the nearest enemy: FindEnemies gathers the enemies within 3 units and keeps
// the index of the nearest one closer than 5 (when there are at least two to choose from).
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class AttackRadius : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> collidedObjects;
    int currentEnemyIndex = 0;

    void FindEnemies();
};
