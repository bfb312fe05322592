#include "core/SplashManager.h"

#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

void SplashManager::Start() {
    engine::prefs().SetInt("go_to_mode", 0);
    engine::prefs().Save();
}

// Only the first tap counts: a second one would restart the loading panel's bar.
void SplashManager::TapButton() {
    if (tapped_) return;
    tapped_ = true;
    if (loadingpanel) loadingpanel->SetActive(false);
    StartSequence(LoadfromSplash());
}

engine::Sequence SplashManager::LoadfromSplash() {
    if (loadingpanel) loadingpanel->SetActive(true);
    if (TapToPlaypanel) TapToPlaypanel->SetActive(false);
    co_await engine::Wait(kMenuDelaySeconds);
    engine::scenes().LoadScene("MainMenu");
}

SAVANNA_REGISTER(SplashManager) {
    r.SAVANNA_OP(TapButton);
}
