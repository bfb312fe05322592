/*
 * Prepares a tutorial level at start and offers an operation that opens the game manager's
 * objective panel.
 */
#include "career/TutorialChecking.h"

#include "career/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

void TutorialChecking::Start() {
    engine::SetActive(joystickTutorial, false);
    // Writes only over a reading of 0, so another stored value is kept.
    if (engine::prefs().GetInt("FirstTime") == 0) engine::prefs().SetInt("FirstTime", 1);
}

void TutorialChecking::ShowObjective() {
    if (GameManager* gm = GameManager::instance.Get()) engine::SetActive(gm->ObjectivePanel, true);
}

SAVANNA_REGISTER(TutorialChecking) {
    r.SAVANNA_OP(ShowObjective);
}
