/*
 * Turns the playing sources into one mono stream that runs slightly ahead of the real clock. A
 * render listener pumps the mixer: it works out which slice of time is still unqueued, adds each
 * source's samples for that slice and hands the result to the output. Stream positions are real
 * clock times, so a source's place in its clip is the slice time minus the time at which it was
 * first heard. That start is stored on the source itself and is set by the mixer once the samples
 * are ready.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

struct RunningMixer {
    const Engine* engine = nullptr;
    // Weak, so this record does not keep the device open once the engine's listener is gone.
    std::weak_ptr<AudioMixer> mixer;
};
RunningMixer gRunning;

std::unique_ptr<AudioOutput> OpenOutput(const Engine& engine) {
    if (engine.options().headless) return std::make_unique<NullAudioOutput>();
    std::string why;
    if (auto device = SdlAudioOutput::Open(why)) return device;
    LogWarn("no audio device ({}); the game plays silently", why);
    return std::make_unique<NullAudioOutput>();
}

float GainOf(const AudioSource& source) {
    return source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
}

// Where the source's clip sits in the output, or nothing to add: not asked to play, over,
// or its samples are still being made (the sound starts, whole, once they are).
const std::vector<float>* HeardSamples(AudioSource& source, double from) {
    if (!source.playRequested()) return nullptr;
    const AudioClip& clip = *source.clip;
    const bool audible = GainOf(source) > 0.0f;
    // Below zero means that this play has not entered the stream yet.
    if (source.heardFrom() < 0.0) {
        if (!source.isPlaying()) return nullptr;  // its time went by before it could start
        // A silent source does not ask for its samples, yet its hearing still starts, so turning
        // it up later joins the clip partway instead of at its beginning.
        const std::vector<float>* samples = audible ? clip.TryGetSamples() : nullptr;
        if (audible && !samples) return nullptr;
        // When the play began inside this slice, AddSource leaves the samples before that moment
        // untouched.
        source.StartHearing(std::max(from, source.startedAt()));
    } else if (!source.loop && from - source.heardFrom() >= clip.length()) {
        return nullptr;
    }
    return audible ? clip.TryGetSamples() : nullptr;
}

void AddSource(std::span<float> out, double from, const AudioSource& source,
               const std::vector<float>& samples) {
    const float gain = GainOf(source);
    const long size = static_cast<long>(samples.size());
    const int rate = source.clip->sampleRate;
    if (size == 0) return;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = from + static_cast<double>(i) / kAudioSampleRate - source.heardFrom();
        if (t < 0.0) continue;
        // With from at 10.5 and heardFrom at 10.0, the first index is 22050; a looping clip of
        // 20000 samples wraps it to 2050.
        long index = static_cast<long>(t * rate);
        if (index >= size) {
            if (!source.loop) break;
            index %= size;
        }
        out[i] += samples[static_cast<size_t>(index)] * gain;
    }
}

}  // namespace

AudioMixer& AudioMixer::EnsureRunning(Engine& engine) {
    if (AudioMixer* running = For(engine)) return *running;
    auto mixer = std::make_shared<AudioMixer>(OpenOutput(engine));
    gRunning = {&engine, mixer};
    // The listener owns the mixer, so it closes the device when the engine goes away.
    engine.render.AddListener(
        [mixer, &engine] { mixer->Pump(engine.time.realtimeSinceStartup(), engine.world); });
    return *mixer;
}

AudioMixer* AudioMixer::For(const Engine& engine) {
    if (gRunning.engine != &engine) return nullptr;
    return gRunning.mixer.lock().get();
}

void AudioMixer::Mix(std::span<float> out, double from, std::span<AudioSource* const> sources) {
    for (AudioSource* source : sources) {
        if (!source) continue;
        if (const std::vector<float>* samples = HeardSamples(*source, from))
            AddSource(out, from, *source, *samples);
    }
}

void AudioMixer::Pump(double now, const World& world) {
    if (!output_->Audible()) return;
    const double target = now + kLeadSeconds;
    // mixedUntil_ is the clock time up to which sound is queued. It starts at -1, so the first
    // pump begins at now and queues about 4410 samples; at 60 frames a second, later pumps add
    // about 735 each.
    if (mixedUntil_ < now) mixedUntil_ = now;  // first sound, or the device ran dry
    if (output_->QueuedSeconds() > kMaxQueuedSeconds) {
        // Sources are placed by stream time, so they skip the dropped slice and stay in step with
        // the clock.
        mixedUntil_ = target;  // the device plays slower than our clock: drop a slice
        return;
    }
    const auto count = static_cast<long>((target - mixedUntil_) * kAudioSampleRate);
    if (count <= 0) return;
    buffer_.assign(static_cast<size_t>(count), 0.0f);
    const std::vector<AudioSource*> sources = world.FindObjectsOfType<AudioSource>();
    if (!muted) Mix(buffer_, mixedUntil_, sources);
    // Sources add up: two peaks of 0.8 make 1.6, which is cut to 1.
    for (float& sample : buffer_) sample = std::clamp(sample, -1.0f, 1.0f);
    output_->Queue(buffer_.data(), buffer_.size());
    // Advances by the whole samples queued, not to target, so the fraction cut off by the cast is
    // carried into the next frame.
    mixedUntil_ += static_cast<double>(count) / kAudioSampleRate;
}

}  // namespace engine
