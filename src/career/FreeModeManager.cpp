/*
 * Spawns rivals for free roam from a list of templates and a list of spawn points. The start
 * brings a first wave, and each spawned rival's death signal then asks for one more.
 * CurrentEnemies counts creations, not living rivals, so it alone decides when the supply ends.
 */
#include "career/FreeModeManager.h"

#include "platform/animal/AnimalController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

void FreeModeManager::Start() {
    instance = this;
    if (TotalEnemies <= 0 || Enemy.empty() || EnemySpawnPosition.empty()) {
        engine::LogInfo("FreeModeManager: nothing to spawn (total {}, {} kinds, {} spawn points)",
                        TotalEnemies, Enemy.size(), EnemySpawnPosition.size());
        return;
    }
    SpawnEnemy();
}

void FreeModeManager::SpawnEnemy() {
    for (int i = 0; i < kFirstWave; ++i) {
        // With TotalEnemies 5, three come at the start and the first two deaths bring the fourth
        // and fifth; with 2, the third pass stops here.
        if (CurrentEnemies >= TotalEnemies) return;
        // A failed spawn uses up its pass but not a place in the total, so a later death can still
        // fill it.
        if (SpawnOne()) ++CurrentEnemies;
    }
}

void FreeModeManager::SpawnAnotherEnemy() {
    if (CurrentEnemies >= TotalEnemies) return;
    if (SpawnOne()) ++CurrentEnemies;
}

bool FreeModeManager::CanSpawn() const {
    return !Enemy.empty() && !EnemySpawnPosition.empty();
}

bool FreeModeManager::SpawnOne() {
    if (!CanSpawn()) {
        engine::LogInfo("FreeModeManager: no kinds or spawn points; nothing spawned");
        return false;
    }
    // Three independent draws: the kind, the spot, and the spot whose facing it takes.
    const int kinds = static_cast<int>(Enemy.size());
    const int spots = static_cast<int>(EnemySpawnPosition.size());
    const std::string& kind = Enemy[static_cast<size_t>(engine::rng().Range(0, kinds))];
    const auto& spot = EnemySpawnPosition[static_cast<size_t>(engine::rng().Range(0, spots))];
    // Position and rotation may come from different points; with a single spawn point both draws
    // give the same one.
    const auto& facing = EnemySpawnPosition[static_cast<size_t>(engine::rng().Range(0, spots))];
    engine::GameObject* at = spot.Get();
    engine::GameObject* turned = facing.Get();
    if (!at || !turned) {
        engine::LogInfo("FreeModeManager: a spawn point is gone; skipped");
        return false;
    }
    engine::GameObject* rival = engine::scenes().Instantiate(
        kind, at->transform().position(), turned->transform().rotation(), nullptr);
    if (!rival) {
        engine::LogInfo("FreeModeManager: no template \"{}\"; skipped", kind);
        return false;
    }
    AskForAnotherWhenItDies(*rival);
    return true;
}

// The scene's wiring: a rival's death calls for the next one.
void FreeModeManager::AskForAnotherWhenItDies(engine::GameObject& rival) {
    auto* animal = rival.GetComponent<engine::AnimalController>();
    // A rival without an animal controller still counts as created, but its death brings no
    // successor.
    if (!animal) return;
    // The listener holds a Ref and checks it when the death comes, instead of relying on a raw
    // pointer to the spawner.
    engine::Ref<FreeModeManager> self(this);
    animal->died.AddListener(this, [self] {
        if (FreeModeManager* spawner = self.Get()) {
            ++spawner->DeadEnemies;
            spawner->SpawnAnotherEnemy();
        }
    });
}

SAVANNA_REGISTER(FreeModeManager) {
    r.Instance([] { return FreeModeManager::instance.Get(); })
        .SAVANNA_OP(SpawnEnemy)
        .SAVANNA_OP(SpawnAnotherEnemy);
}
