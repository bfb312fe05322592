/*
 * Plays the menu music and pauses, resumes or mutes it by switching one audio source. Losing the
 * window's focus also disables the source, and heldForFocus_ remembers whether gaining it again
 * should undo that.
 */
#include "ui/MusicManagerScript.h"

#include "core/LongLivedController.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/window/WindowEvents.h"

void MusicManagerScript::Awake() {
    audioMgr = gameObject().GetComponent<engine::AudioSource>();
    KeepFirstCopy(instance, *this, CopyRemoval::EndOfFrame);
    engine::WindowEvents::Get().focusChanged.AddListener(
        this, [this](bool focused) { OnFocusChanged(focused); });
}

void MusicManagerScript::OnFocusChanged(bool focused) {
    // Each copy adds a listener in Awake, so one that is not the kept instance must leave the
    // music alone.
    if (instance.Get() != this || !audioMgr) return;
    if (!focused) {
        // Music already paused by pauseMusic is not marked as held, so it stays off when the focus
        // returns.
        heldForFocus_ = audioMgr->IsEnabled();
        audioMgr->SetEnabled(false);
    } else if (heldForFocus_) {
        heldForFocus_ = false;
        audioMgr->SetEnabled(true);
    }
}

void MusicManagerScript::MenuSound() {
    if (!audioMgr) return;
    if (songs.empty()) {
        engine::LogWarn("MusicManagerScript: no songs; the menu stays quiet");
        return;
    }
    // An earlier pauseMusic may have left the source disabled.
    audioMgr->SetEnabled(true);
    audioMgr->clip = songs[0];
    audioMgr->Play();
}

void MusicManagerScript::pauseMusic() {
    if (audioMgr) audioMgr->SetEnabled(false);
}

void MusicManagerScript::resumeMusic() {
    if (audioMgr) audioMgr->SetEnabled(true);
}

// Muting leaves the enabled state alone, so it does not disturb a pause or a focus hold.
void MusicManagerScript::MusicControl(bool enable) {
    if (audioMgr) audioMgr->mute = !enable;
}

SAVANNA_REGISTER(MusicManagerScript) {
    r.Instance([] { return MusicManagerScript::instance.Get(); })
        .SAVANNA_OP(MenuSound)
        .SAVANNA_OP(pauseMusic)
        .SAVANNA_OP(resumeMusic)
        .SAVANNA_OP(MusicControl);
}
