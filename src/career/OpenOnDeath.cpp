/*
 * Opens the next checkpoint when a prey dies and, if carry is set, hands the body to CarriedPrey
 * with that checkpoint as its destination.
 */
#include "career/OpenOnDeath.h"

#include "career/CarriedPrey.h"
#include "career/GameManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

void OpenOnDeath::OpenNext() {
    if (!NextObject) {
        engine::LogWarn("{}: the checkpoint its death opens is gone", name());
        return;
    }
    // Done before the carry checks, so a missing lion costs only the carrying, not the checkpoint.
    engine::SetActive(NextObject, true);
    if (!carry) return;
    GameManager* gm = GameManager::instance.Get();
    engine::GameObject* lion = gm ? gm->CurrentPlyer.Get() : nullptr;
    if (!lion) {
        engine::LogWarn("{}: no lion to carry the body", name());
        return;
    }
    CarriedPrey::Pick(gameObject(), *lion, *NextObject);
}

SAVANNA_REGISTER(OpenOnDeath) {
    r.SAVANNA_OP(OpenNext);
}
