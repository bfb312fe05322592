#pragma once
// Plays one clip at a time. Its playhead follows the real clock from the moment Play was
// called, so a headless run knows exactly when a sound has ended without mixing anything.
#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioClipRef clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    // Plays the clip from its start whenever the source is enabled (and when it first wakes).
    bool playOnAwake = false;

    // Starts the clip from its beginning, cutting off what was playing. A disabled source or
    // one without a clip plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the clip started (wrapped for a looping clip); 0 when stopped.
    float time() const;
    // Real clock value at which the clip started.
    double startedAt() const { return startedAt_; }
    // The mixer's side of the play: where in its output the clip's first sample went (below
    // zero until then). Sound is queued a little ahead of the clock, so a clip is heard from
    // the first slice mixed after Play, in full, a fraction of a second late, and it is
    // heard to its end even when that falls after isPlaying() turned false.
    double heardFrom() const { return heardFrom_; }
    void StartHearing(double at) { heardFrom_ = at; }
    bool playRequested() const { return playing_ && clip; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool playing_ = false;
    double startedAt_ = 0.0;
    double heardFrom_ = -1.0;
};

}  // namespace engine
