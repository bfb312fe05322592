#pragma once
// The enemy record on every prey, hunter and checkpoint a task may count.
#include <string>

#include "platform/animal/AnimalState.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AnimalController;
}

class EnemyDetails : public engine::Component {
  public:
    std::string EnemyName;
    bool IsEnemyAlive = false;
    int DeathStateID = engine::AnimalState::Death;
    engine::Ref<engine::AnimalController> mAnimal;

    void Start() override;

    // The prey's death: report it to the play controller, remove the body 10 s later.
    void Ai_AnimalDeath();
    // Forces the animal controller into the death state.
    void PlayDeathState();
    void RemoveEnemyBody();
    // Removes the body 10 s from now (a body laid down after it was carried).
    void RemoveBodyLater();

  private:
    engine::Sequence DelayRemoveEnemyBody();
};
