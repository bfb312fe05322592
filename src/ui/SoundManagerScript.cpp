/*
 * Plays effects by putting a clip on the shared source audioMgr, so a new effect takes the place
 * of the one before it. LateUpdate copies the saved volume to the source on its own object and
 * clears the attack flag once no attack clip is playing. Until then AttackInGameSound starts
 * nothing new.
 */
#include "ui/SoundManagerScript.h"

#include <algorithm>

#include "core/LongLivedController.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

void SoundManagerScript::Awake() {
    KeepFirstCopy(instance, *this, CopyRemoval::AtOnce);
}

void SoundManagerScript::OnDestroy() {
    // Only the copy that `instance` refers to clears it, so the removal of a later duplicate
    // leaves the first copy reachable.
    if (instance.Get() == this) instance.Reset();
}

void SoundManagerScript::LateUpdate() {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>())
        source->volume = engine::prefs().GetFloat("Sound");
    // Any other effect cuts an attack sound off, so the flag goes with it.
    if (isboolRadomSound && !PlayingAnAttack()) isboolRadomSound = false;
}

void SoundManagerScript::AttackInGameSound() {
    // "Sound" holds a float, so its integer reading is 0 and only the flag decides.
    if (engine::prefs().GetInt("Sound") != 0 || isboolRadomSound) return;
    // An empty list leaves before the pick, which would have nothing to index.
    if (AttackSound.empty()) return;
    const int pick = engine::rng().Range(0, static_cast<int>(AttackSound.size()));
    PlayClip(AttackSound[static_cast<size_t>(pick)]);
    isboolRadomSound = true;
}

void SoundManagerScript::PlayClip(const engine::AudioClipRef& clip) {
    if (!audioMgr) return;
    audioMgr->clip = clip;
    audioMgr->Play();
}

bool SoundManagerScript::PlayingAnAttack() const {
    if (!audioMgr || !audioMgr->isPlaying()) return false;
    // Playing alone proves nothing, since other effects use the same source: during a coin sound
    // the clip is not in AttackSound, and the answer is false.
    return std::find(AttackSound.begin(), AttackSound.end(), audioMgr->clip) != AttackSound.end();
}

SAVANNA_REGISTER(SoundManagerScript) {
    r.Instance([] { return SoundManagerScript::instance.Get(); })
        .SAVANNA_OP(ButtonSoundClip)
        .SAVANNA_OP(LevelCompletedSound)
        .SAVANNA_OP(LevelFailedSound)
        .SAVANNA_OP(CoinCollectSound)
        .SAVANNA_OP(PopsoundSound)
        .SAVANNA_OP(DeathSFXSound)
        .SAVANNA_OP(AttackInGameSound);
}
