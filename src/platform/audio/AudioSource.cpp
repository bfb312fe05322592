/*
 * Tracks one play of a clip by the real clock alone, so whether it is playing follows from the
 * start time and the clip's length. Play also makes sure a mixer is running; the mixer then reads
 * this state and records when the clip is first heard.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

double RealNow() {
    Engine* engine = Engine::Current();
    return engine ? engine->time.realtimeSinceStartup() : 0.0;
}

}  // namespace

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        LogDebug("AudioSource on '{}': cannot play while disabled", name());
        return;
    }
    // Cleared before the clip is checked, so playing an empty source still ends the earlier sound.
    playing_ = false;
    // Tells the mixer to place this play afresh in its stream.
    heardFrom_ = -1.0;
    if (!clip || clip->frameCount() == 0) return;
    startedAt_ = RealNow();
    playing_ = true;
    if (Engine* engine = Engine::Current()) AudioMixer::EnsureRunning(*engine);
}

void AudioSource::Stop() {
    // The mixer stops adding the source at its next slice; sound already queued still plays out.
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    return loop || RealNow() - startedAt_ < clip->length();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    const double elapsed = RealNow() - startedAt_;
    return static_cast<float>(loop ? std::fmod(elapsed, clip->length()) : elapsed);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
