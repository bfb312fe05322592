/*
 * Builds two short clips from synthesiser voices. Each is held in a function-local static, so the
 * first call builds it and later calls return the same reference.
 */
#include "career/ScriptClips.h"

#include "platform/audio/Synth.h"

namespace ScriptClips {

engine::AudioClipRef CheckpointChime() {
    static const auto clip = [] {
        using engine::Voice;
        using engine::Wave;
        engine::ClipBuilder builder("checkpoint-chime", 0.5f);
        builder.Add(Voice{Wave::Sine, 0.0f, 0.2f, 660.0f, 660.0f, 0.6f, 0.005f, 0.15f});
        builder.Add(Voice{Wave::Sine, 0.15f, 0.3f, 990.0f, 990.0f, 0.6f, 0.005f, 0.25f});
        return builder.Build(0.6f);
    }();
    return clip;
}

engine::AudioClipRef Eating() {
    static const auto clip = [] {
        using engine::Voice;
        using engine::Wave;
        constexpr int kBites = 4;
        engine::ClipBuilder builder("eating", 2.0f);
        for (int bite = 0; bite < kBites; ++bite) {
            // Bites are spaced by 0.5, at 0, 0.5, 1.0 and 1.5, so four of them fill the 2.0 clip.
            Voice crunch{Wave::Noise, bite * 0.5f, 0.2f, 1.0f, 1.0f, 0.5f, 0.01f, 0.15f};
            // Seeds 31 to 34 give each bite its own noise instead of one burst repeated.
            crunch.seed = static_cast<std::uint32_t>(bite + 31);
            builder.Add(crunch);
        }
        return builder.LowPass(1800.0f).Build(0.5f);
    }();
    return clip;
}

}  // namespace ScriptClips
