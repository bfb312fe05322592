/*
 * Records voices and filters as a list of steps and replays them, in order, into a buffer of
 * samples when the clip's recipe runs. Order matters: a low-pass affects the voices added before
 * it and not those after. Scaling to the peak comes last, so voice amplitudes set only the balance
 * between voices. Rendering works on its own copy of the steps, so it can run on another thread
 * after the builder is gone.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

float Oscillator(Wave wave, double phase, std::uint32_t& noise) {
    // Phase counts cycles, so its fraction is the place within one wave.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0);
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // a fixed LCG: the same clip every run
            // The top 24 bits divided by 2^23 give 0 up to just under 2, shifted here to -1 up to
            // just under 1. Pitch has no effect on noise.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

float Fade(const Voice& v, float t) {
    float gain = 1.0f;
    if (v.attack > 0.0f && t < v.attack) gain = t / v.attack;
    const float left = v.duration - t;
    if (v.release > 0.0f && left < v.release)
        gain = std::min(gain, std::max(left, 0.0f) / v.release);
    return gain;
}

void AddVoice(std::vector<float>& samples, const Voice& v) {
    const long first = static_cast<long>(v.start * kAudioSampleRate);
    const long count = static_cast<long>(v.duration * kAudioSampleRate);
    // The glide is even in pitch: from 440 to 880 it is ln 2, so halfway the frequency is 440 *
    // exp(0.347) = 622 Hz, not 660. A start of zero would divide by zero, so it gets no glide.
    const double glide = v.freqFrom > 0.0f ? std::log(v.freqTo / v.freqFrom) : 0.0;
    std::uint32_t noise = v.seed;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<long>(samples.size())) break;
        const float t = static_cast<float>(i) / kAudioSampleRate;
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        double freq = v.freqFrom * std::exp(glide * progress);
        freq *= 1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
        // Summed sample by sample so the wave stays continuous while the frequency changes.
        phase += freq / kAudioSampleRate;
        samples[static_cast<size_t>(at)] +=
            v.amplitude * Fade(v, t) * Oscillator(v.wave, phase, noise);
    }
}

void ApplyLowPass(std::vector<float>& samples, float cutoffHz) {
    const float rc = 1.0f / (static_cast<float>(kTwoPi) * cutoffHz);
    const float dt = 1.0f / kAudioSampleRate;
    // The share of the gap to the input that each sample closes: about 0.125 at a cutoff of 1000
    // Hz.
    const float alpha = dt / (rc + dt);
    float last = 0.0f;
    for (float& s : samples) last = s = last + alpha * (s - last);
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent clip has no peak to scale and stays silent.
    if (loudest > 0.0f)
        for (float& s : samples) s *= peak / loudest;
}

}  // namespace

ClipBuilder::ClipBuilder(std::string name, float seconds)
    : name_(std::move(name)),
      frames_(static_cast<size_t>(std::max(seconds, 0.0f) * kAudioSampleRate)) {}

ClipBuilder& ClipBuilder::Add(const Voice& v) {
    steps_.push_back({v, false, 0.0f});
    return *this;
}

ClipBuilder& ClipBuilder::LowPass(float cutoffHz) {
    steps_.push_back({Voice{}, true, cutoffHz});
    return *this;
}

AudioClipRef ClipBuilder::Build(float peak) {
    // The steps are moved into the recipe, so a builder is good for one Build.
    return std::make_shared<AudioClip>(name_, frames_,
                                       [frames = frames_, steps = std::move(steps_), peak] {
                                           return Render(frames, steps, peak);
                                       });
}

std::vector<float> ClipBuilder::Render(std::size_t frames, const std::vector<Step>& steps,
                                       float peak) {
    std::vector<float> samples(frames, 0.0f);
    for (const Step& step : steps) {
        if (step.lowPass)
            ApplyLowPass(samples, step.cutoffHz);
        else
            AddVoice(samples, step.voice);
    }
    ScaleToPeak(samples, peak);
    return samples;
}

float NoteHz(int midiNote) {
    // Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace engine
