#pragma once
// The background music on its own audio source. Long-lived; a later copy goes at the end of
// the frame.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"

class MusicManagerScript : public engine::Component {
  public:
    static inline engine::Ref<MusicManagerScript> instance;

    engine::Ref<engine::AudioSource> audioMgr;  // the source on this object
    std::vector<engine::AudioClipRef> songs;

    void Awake() override;

    // The first song from its beginning.
    void MenuSound();
    void pauseMusic();
    // Enables the source again; it restarts its song when it is set to play on enable.
    void resumeMusic();
    void MusicControl(bool enable);

  private:
    // The window lost focus: the music holds until it comes back.
    void OnFocusChanged(bool focused);
    bool heldForFocus_ = false;
};
