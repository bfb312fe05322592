#include "core/SplashManager.h"

#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

void SplashManager::Start() {
    engine::prefs().SetInt("go_to_mode", 0);
    engine::prefs().Save();
}

void SplashManager::TapButton() {
    if (loadingpanel) loadingpanel->SetActive(false);
    StartSequence(LoadfromSplash());
}

// A second tap starts a second wait; whichever ends first loads the menu, and the scene
// change ends the other.
engine::Sequence SplashManager::LoadfromSplash() {
    if (loadingpanel) loadingpanel->SetActive(true);
    if (TapToPlaypanel) TapToPlaypanel->SetActive(false);
    co_await engine::Wait(kMenuDelaySeconds);
    engine::scenes().LoadScene("MainMenu");
}

SAVANNA_REGISTER(SplashManager) {
    r.SAVANNA_OP(TapButton);
}
