/*
 * Carries an enemy from its death to the removal of its body. The death is reported to the play
 * controller at once, while the body goes only after a timed wait, and not while the lion carries
 * it. In career mode the level manager is told to let go of the object before it is destroyed.
 */
#include "career/EnemyDetails.h"
#include "core/GameMode.h"

#include "career/CarriedPrey.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace {
constexpr float kBodyRemovalDelay = 10.0f;  // seconds of game time the body stays
using game_mode::kCareerMode;
}  // namespace

void EnemyDetails::Start() {
    IsEnemyAlive = true;
    mAnimal = gameObject().GetComponent<engine::AnimalController>();
}

void EnemyDetails::Ai_AnimalDeath() {
    if (auto* gm = GameManager::instance.Get())
        gm->EnemyOnDeath(this);
    else
        engine::LogWarn("{} died with no play controller to count it", name());
    RemoveBodyLater();
}

void EnemyDetails::RemoveBodyLater() {
    StartSequence(DelayRemoveEnemyBody());
}

// Only changes the animal's state: nothing is reported and no removal is started. An enemy without
// an animal controller is left as it is.
void EnemyDetails::PlayDeathState() {
    if (auto* animal = mAnimal.Get()) animal->ForceState(DeathStateID);
}

engine::Sequence EnemyDetails::DelayRemoveEnemyBody() {
    co_await engine::Wait(kBodyRemovalDelay);
    RemoveEnemyBody();
}

// A carried body is skipped without a new wait being set here, so whoever lays it down must call
// RemoveBodyLater again.
void EnemyDetails::RemoveEnemyBody() {
    // The lion still has it in its jaws; it goes once laid down.
    if (CarriedPrey::IsCarried(gameObject())) return;
    // The level's task list gives up the object first, while the pointer to it is still valid.
    if (engine::prefs().GetInt("CurrentMode") == kCareerMode) {
        if (auto* gm = GameManager::instance.Get())
            if (auto* level = gm->lvlManger.Get()) level->RemoveTaskObject(&gameObject());
    }
    engine::world().Destroy(&gameObject());
}

SAVANNA_REGISTER(EnemyDetails) {
    r.SAVANNA_OP(Ai_AnimalDeath).SAVANNA_OP(PlayDeathState).SAVANNA_OP(RemoveEnemyBody);
}
