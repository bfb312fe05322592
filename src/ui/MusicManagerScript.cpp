#include "ui/MusicManagerScript.h"

#include "core/LongLivedController.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"

void MusicManagerScript::Awake() {
    audioMgr = gameObject().GetComponent<engine::AudioSource>();
    KeepFirstCopy(instance, *this, CopyRemoval::EndOfFrame);
}

void MusicManagerScript::MenuSound() {
    if (!audioMgr) return;
    if (songs.empty()) {
        engine::LogWarn("MusicManagerScript: no songs; the menu stays quiet");
        return;
    }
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

void MusicManagerScript::MusicControl(bool enable) {
    if (audioMgr) audioMgr->mute = !enable;
}

SAVANNA_REGISTER(MusicManagerScript) {
    r.Instance([] { return MusicManagerScript::instance.Get(); })
        .Op("MenuSound", &MusicManagerScript::MenuSound)
        .Op("pauseMusic", &MusicManagerScript::pauseMusic)
        .Op("resumeMusic", &MusicManagerScript::resumeMusic)
        .Op("MusicControl", &MusicManagerScript::MusicControl);
}
