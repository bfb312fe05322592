#pragma once
// A sound held in memory: mono float samples at a sample rate.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The rate of every clip the game makes and of the mixer's output.
inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
    std::string name;
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

// Clips are shared by every source that plays them and never change once made.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
