// Audio sources follow the real clock; the mixer adds what they play; the synthesiser makes
// the same clip every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioWorker.h"
#include "platform/audio/Synth.h"
#include "support/WorldHarness.h"

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioMixer;
using engine::AudioSource;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// A clip of `seconds` holding one level throughout.
AudioClipRef Flat(float seconds, float level = 0.5f) {
    return std::make_shared<AudioClip>(
        "flat", std::vector<float>(static_cast<size_t>(seconds * engine::kAudioSampleRate), level));
}

struct AudioFixture : ::testing::Test {
    WorldHarness h{testing_support::EngineOnly()};
    AudioSource* source = h.world().CreateObject("Speaker")->AddComponent<AudioSource>();
};

}  // namespace

TEST_F(AudioFixture, PlaysForTheClipsLengthInRealTimeAndRestartsOnPlay) {
    source->clip = Flat(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    h.StepSeconds(0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 0.02f);
    source->Play();  // from the beginning again
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
    h.engine().time.timeScale = 0.0f;  // sound keeps going while the game is paused
    h.StepSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    h.StepSeconds(0.15f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, LoopingDisablingAndPlayOnEnable) {
    source->clip = Flat(0.2f);
    source->loop = true;
    source->Play();
    h.StepSeconds(1.0f);
    EXPECT_TRUE(source->isPlaying());

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // a disabled source plays nothing
    EXPECT_FALSE(source->isPlaying());

    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);

    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, HeadlessRunsMixNothing) {
    source->clip = Flat(0.2f);
    source->Play();
    AudioMixer* mixer = AudioMixer::For(h.engine());
    ASSERT_NE(mixer, nullptr);
    EXPECT_FALSE(mixer->audible());
}

// A window opens the sound card; without one the game goes on silently after one warning.
TEST(AudioOutput, WindowedRunsOpenTheDeviceOrFallBackToSilence) {
    struct Case {
        const char* driver;
        bool audible;
        int warnings;
    };
    const std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    for (const Case& c : {Case{"dummy", true, 0}, Case{"no-such-driver", false, 1}}) {
        SCOPED_TRACE(c.driver);
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        int warnings = 0;
        auto previous = engine::SetLogSink([&](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Warn) ++warnings;
        });
        {
            engine::EngineOptions options;
            options.headless = false;
            engine::Engine run(options);
            auto* speaker = run.world.CreateObject("Speaker")->AddComponent<AudioSource>();
            speaker->clip = Flat(0.2f);
            speaker->Play();
            for (int i = 0; i < 5; ++i) run.Tick(engine::Time::kFixedStep);
            speaker->Play();
            EXPECT_EQ(AudioMixer::For(run)->audible(), c.audible);
        }
        engine::SetLogSink(previous);
        EXPECT_EQ(warnings, c.warnings);
    }
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST_F(AudioFixture, MixAddsPlayingSourcesFromTheirStartWithVolumeMuteAndLoop) {
    source->clip = Flat(0.1f, 0.5f);
    source->volume = 0.5f;
    source->Play();  // starts at the current real time
    const double start = source->startedAt();
    auto* second = h.world().CreateObject("Second")->AddComponent<AudioSource>();
    second->clip = Flat(0.1f, 0.2f);
    second->Play();
    std::vector<AudioSource*> sources = {source, second};

    // 10 ms before the start is silence, then both sources add up.
    std::vector<float> out(static_cast<size_t>(0.02 * engine::kAudioSampleRate), 0.0f);
    AudioMixer::Mix(out, start - 0.01, sources);
    EXPECT_FLOAT_EQ(out.front(), 0.0f);
    EXPECT_FLOAT_EQ(out.back(), 0.25f + 0.2f);

    second->mute = true;
    std::fill(out.begin(), out.end(), 0.0f);
    AudioMixer::Mix(out, start + 0.15, sources);  // past the end of a clip that does not loop
    EXPECT_FLOAT_EQ(out.back(), 0.0f);

    source->loop = true;
    AudioMixer::Mix(out, start + 0.15, sources);
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
}

TEST(Synth, ClipsHaveTheirLengthPeakAndAreTheSameEveryTime) {
    auto make = [] {
        return engine::ClipBuilder("test", 0.5f)
            .Add({engine::Wave::Noise, 0.0f, 0.25f, 1.0f, 1.0f, 0.3f})
            .Add({engine::Wave::Saw, 0.2f, 0.3f, 220.0f, 110.0f, 0.9f})
            .LowPass(2000.0f)
            .Build(0.8f);
    };
    const AudioClipRef a = make();
    const AudioClipRef b = make();
    EXPECT_NEAR(a->length(), 0.5f, 1e-3f);
    float peak = 0.0f;
    for (float s : a->samples()) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.8f, 1e-4f);
    EXPECT_EQ(a->samples(), b->samples());
}

namespace {

// A clip whose sample i is i / 1000, so a mix shows which sample it started from.
AudioClipRef Ramp(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * engine::kAudioSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 1000.0f;
    return std::make_shared<AudioClip>("ramp", std::move(samples));
}

}  // namespace

// Sound is queued ahead of the clock, so a clip played after its slice was mixed is heard from
// its first sample, late, and to its end, not cut at the front.
TEST_F(AudioFixture, AClipPlayedBehindTheMixIsHeardWholeFromItsFirstSample) {
    source->clip = Ramp(0.1f);
    source->Play();
    const double mixedAhead = source->startedAt() + 0.08;
    std::vector<float> out(static_cast<size_t>(0.01 * engine::kAudioSampleRate), 0.0f);
    std::vector<AudioSource*> sources = {source};
    AudioMixer::Mix(out, mixedAhead, sources);
    EXPECT_FLOAT_EQ(out.front(), 0.0f);
    EXPECT_FLOAT_EQ(out[10], 0.01f);
    EXPECT_DOUBLE_EQ(source->heardFrom(), mixedAhead);

    // Its last slice comes after the real clock says it is over.
    h.StepSeconds(0.15f);
    EXPECT_FALSE(source->isPlaying());
    std::fill(out.begin(), out.end(), 0.0f);
    AudioMixer::Mix(out, mixedAhead + 0.09, sources);
    EXPECT_GT(out.front(), 0.0f);
}

// A synthesised clip is made on the audio worker when a mixer first needs it: never for a
// silent run or a muted source; meanwhile the mix goes on without it, and the clip starts from
// its first sample once it is made.
TEST_F(AudioFixture, SynthesisedClipsAreMadeOffTheFrameOnlyWhenHeard) {
    source->clip = engine::ClipBuilder("tone", 0.5f)
                       .Add({engine::Wave::Saw, 0.0f, 0.5f, 440.0f, 440.0f, 0.5f})
                       .Build();
    source->Play();
    h.StepSeconds(0.1f);
    EXPECT_TRUE(source->isPlaying());  // headless: the playhead runs, nothing is mixed
    std::vector<float> out(256, 0.0f);
    std::vector<AudioSource*> sources = {source};
    source->mute = true;
    AudioMixer::Mix(out, source->startedAt() + 0.1, sources);
    engine::DrainAudioWorker();
    EXPECT_FALSE(source->clip->made()) << "made for a muted source";

    source->mute = false;
    source->Play();
    AudioMixer::Mix(out, source->startedAt() + 0.1, sources);
    EXPECT_LT(source->heardFrom(), 0.0);  // still being made: not started
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);

    engine::DrainAudioWorker();
    const double from = source->startedAt() + 0.12;
    AudioMixer::Mix(out, from, sources);
    EXPECT_DOUBLE_EQ(source->heardFrom(), from);
    const std::vector<float>& made = source->clip->samples();
    ASSERT_EQ(made.size(), source->clip->frameCount());
    EXPECT_FLOAT_EQ(out[100], made[100]);
}
