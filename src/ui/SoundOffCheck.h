#pragma once
// Mutes or unmutes the audio sources below its object by the saved sound volume.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"

class SoundOffCheck : public engine::Component {
  public:
    static inline engine::Ref<SoundOffCheck> instance;

    std::vector<engine::Ref<engine::AudioSource>> sourceArray;

    void Start() override;

    // Collects the sources; with 0 also mutes them at "Sound" 0 and unmutes them at 1.
    void Sound(int a);
    void MusicSourceEnable() { SetSourcesEnabled(true); }
    void MusicSourceDisable() { SetSourcesEnabled(false); }

  private:
    void SetSourcesEnabled(bool enabled);
};
