#pragma once
// A sound: mono float samples at a sample rate. A clip either holds its samples from the
// start, or knows only its length and a recipe that makes them; such a clip makes its samples
// on the audio worker the first time a mixer asks for them, so neither start-up nor a run
// that plays nothing (headless, the sound off) pays for them.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The rate of every clip the game makes and of the mixer's output.
inline constexpr int kAudioSampleRate = 44100;

class AudioClip {
  public:
    using Recipe = std::function<std::vector<float>()>;

    // A clip whose samples are at hand.
    AudioClip(std::string name, std::vector<float> samples);
    // A clip of `frameCount` samples that `recipe` makes when they are first needed.
    AudioClip(std::string name, std::size_t frameCount, Recipe recipe);

    const std::string name;
    const int sampleRate = kAudioSampleRate;

    std::size_t frameCount() const { return frameCount_; }
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frameCount_) / sampleRate : 0.0f;
    }
    // The samples once they are made, else nullptr; the first call asks the audio worker to
    // make them and returns at once.
    const std::vector<float>* TryGetSamples() const;
    bool made() const { return making_->ready; }
    // The samples, made on this thread if need be (tests and tools, never the frame).
    const std::vector<float>& samples() const;

  private:
    // Shared with the worker's job, which may outlive the clip.
    struct Making {
        std::mutex mutex;
        Recipe recipe;
        std::vector<float> samples;
        std::atomic<bool> ready = false;
        std::atomic<bool> asked = false;
        void Make();
    };

    std::size_t frameCount_;
    std::shared_ptr<Making> making_;
};

// Clips are shared by every source that plays them and never change once made.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
