#pragma once
// Where mixed sound goes: a sound card (SdlAudioOutput) or nowhere (NullAudioOutput).
#include <cstddef>

namespace engine {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // False for the silent output: nothing needs to be mixed for it.
    virtual bool Audible() const = 0;
    // Seconds of sound queued and not yet played.
    virtual double QueuedSeconds() const = 0;
    // Mono float samples at kAudioSampleRate.
    virtual void Queue(const float* samples, std::size_t count) = 0;
};

// Headless runs, and windowed runs without a sound card.
class NullAudioOutput : public AudioOutput {
  public:
    bool Audible() const override { return false; }
    double QueuedSeconds() const override { return 0.0; }
    void Queue(const float*, std::size_t) override {}
};

}  // namespace engine
