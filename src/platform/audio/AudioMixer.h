#pragma once
// Mixes every playing AudioSource of the world into the output, once a frame, a little ahead
// of the real clock. Each engine gets one mixer the first time a sound plays: a sound card in
// a window, silence headless or when no device opens.
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace engine {

class AudioSource;
class Engine;
class World;

class AudioMixer {
  public:
    // How far ahead of the real clock sound is queued, and how much queued sound means the
    // device has fallen behind.
    static constexpr double kLeadSeconds = 0.1;
    static constexpr double kMaxQueuedSeconds = 0.4;

    explicit AudioMixer(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

    // The mixer of this engine, made (and hooked to its frames) on first use.
    static AudioMixer& EnsureRunning(Engine& engine);
    // The mixer of this engine, or nullptr before any sound played.
    static AudioMixer* For(const Engine& engine);

    // Adds the sound of the sources for the samples starting at real time `from`. A source's
    // clip begins at the first slice mixed after it was played and its samples were made.
    static void Mix(std::span<float> out, double from, std::span<AudioSource* const> sources);
    // Queues sound up to now + kLeadSeconds.
    void Pump(double now, const World& world);

    bool audible() const { return output_->Audible(); }
    // While muted, silence is queued in place of the mix (sounds go on playing unheard).
    bool muted = false;

  private:
    std::unique_ptr<AudioOutput> output_;
    double mixedUntil_ = -1.0;
    std::vector<float> buffer_;
};

}  // namespace engine
