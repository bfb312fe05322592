/*
 * Stops game time when focus is lost and starts it again on Continue. The holding_ flag marks a
 * stop as this component's own, so Continue cannot lift one made elsewhere.
 */
#include "career/FocusPause.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/window/WindowEvents.h"

void FocusPause::Awake() {
    engine::WindowEvents::Get().focusChanged.AddListener(
        this, [this](bool focused) { OnFocusChanged(focused); });
}

void FocusPause::OnFocusChanged(bool focused) {
    // Regaining focus changes nothing; only Continue ends the hold.
    if (focused || holding_ || !IsActiveAndEnabled()) return;
    if (engine::gameTime().timeScale <= 0.0f) return;  // paused already
    holding_ = true;
    engine::gameTime().timeScale = 0.0f;
    engine::SetActive(overlay, true);
}

void FocusPause::Continue() {
    if (!holding_) return;
    holding_ = false;
    engine::gameTime().timeScale = 1.0f;
    engine::SetActive(overlay, false);
}

SAVANNA_REGISTER(FocusPause) {
    r.SAVANNA_OP(Continue);
}
