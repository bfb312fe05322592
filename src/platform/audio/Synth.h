#pragma once
// A small additive synthesiser for making clips in code: voices (oscillators with a pitch
// glide, vibrato and a fade in and out) laid on a timeline, an optional low-pass filter, and
// a final level so every clip peaks alike. The builder only writes the recipe down; the clip
// it builds makes its samples when a mixer first needs them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Voice {
    Wave wave = Wave::Sine;
    float start = 0.0f;     // seconds into the clip
    float duration = 0.1f;  // seconds
    float freqFrom = 440.0f;
    float freqTo = 440.0f;  // glides exponentially from freqFrom
    float amplitude = 0.5f;
    float attack = 0.005f;  // seconds of fade in
    float release = 0.05f;  // seconds of fade out at the end
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    std::uint32_t seed = 1;     // noise voices
};

class ClipBuilder {
  public:
    ClipBuilder(std::string name, float seconds);

    ClipBuilder& Add(const Voice& voice);
    // One-pole low-pass over the whole clip so far.
    ClipBuilder& LowPass(float cutoffHz);
    // The clip, scaled so its loudest sample is `peak`.
    AudioClipRef Build(float peak = 0.8f);

  private:
    // One step of the recipe: a voice added, or the low-pass.
    struct Step {
        Voice voice;
        bool lowPass = false;
        float cutoffHz = 0.0f;
    };
    static std::vector<float> Render(std::size_t frames, const std::vector<Step>& steps,
                                     float peak);

    std::string name_;
    std::size_t frames_;
    std::vector<Step> steps_;
};

// A note's frequency from its MIDI number (69 = A 440 Hz).
float NoteHz(int midiNote);

}  // namespace engine
