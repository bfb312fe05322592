#pragma once
// Plays the interface and game sound effects on one audio source. Long-lived: the first copy
// serves the whole run; callers check `instance` and skip the sound when it is empty.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"

class SoundManagerScript : public engine::Component {
  public:
    static inline engine::Ref<SoundManagerScript> instance;

    engine::Ref<engine::AudioSource> audioMgr;
    engine::AudioClipRef ButtonSound;
    engine::AudioClipRef LevelCompleteSound;
    engine::AudioClipRef LevelFailSound;
    engine::AudioClipRef CoinSound;
    std::vector<engine::AudioClipRef> AttackSound;
    engine::AudioClipRef Popsound;
    engine::AudioClipRef DeathSFX;
    bool isboolRadomSound = false;  // an attack sound is playing

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ButtonSoundClip() { PlayClip(ButtonSound); }
    void LevelCompletedSound() { PlayClip(LevelCompleteSound); }
    void LevelFailedSound() { PlayClip(LevelFailSound); }
    void CoinCollectSound() { PlayClip(CoinSound); }
    void PopsoundSound() { PlayClip(Popsound); }
    void DeathSFXSound() { PlayClip(DeathSFX); }
    // A random attack clip, unless one is still playing.
    void AttackInGameSound();

  private:
    void PlayClip(const engine::AudioClipRef& clip);
    bool PlayingAnAttack() const;
};
