#pragma once
// Free roam's spawner of rival fighters: a first wave of up to three when it starts, then one
// more each time the scene asks (each death of a rival it spawned), never more than
// TotalEnemies in one play. Kind, spot and facing are drawn independently from the seeded
// generator; the copies stand alone (no parent) and are not auto-attack targets.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class FreeModeManager : public engine::Component {
  public:
    static inline engine::Ref<FreeModeManager> instance;

    std::vector<std::string> Enemy;  // the templates of the kinds that can come
    std::vector<engine::Ref<engine::GameObject>> EnemySpawnPosition;
    int TotalEnemies = 0;
    int CurrentEnemies = 0;  // created so far; never goes down
    int DeadEnemies = 0;     // kept with the scene's record; nothing reads it
    int levelReward = 1000;  // kept with the scene's record; free roam pays nothing

    void Start() override;
    void SpawnEnemy();
    void SpawnAnotherEnemy();

  private:
    static constexpr int kFirstWave = 3;

    // Creates one rival; false (with a log line) when there is nothing to create it from.
    bool SpawnOne();
    bool CanSpawn() const;
    void AskForAnotherWhenItDies(engine::GameObject& rival);
};
