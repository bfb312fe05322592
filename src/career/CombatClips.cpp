/*
 * Layers noise and sine voices into one gunfire clip, kept in a function-local static so that
 * later calls return it without building it again.
 */
#include "career/CombatClips.h"

#include "platform/audio/Synth.h"

namespace CombatClips {

engine::AudioClipRef HunterGunfire() {
    static const auto clip = [] {
        using engine::Voice;
        using engine::Wave;
        constexpr float kLength = 1.0f;
        constexpr int kShots = 3;
        engine::ClipBuilder builder("hunter-gunfire", kLength);
        for (int shot = 0; shot < kShots; ++shot) {
            // Shots start at 0, 0.333 and 0.667 s, so the looped clip keeps an even beat.
            const float at = shot * kLength / kShots;
            Voice crack{Wave::Noise, at, 0.12f, 1.0f, 1.0f, 0.9f, 0.001f, 0.1f};
            crack.seed = static_cast<std::uint32_t>(shot + 11);
            Voice thump{Wave::Sine, at, 0.18f, 140.0f, 45.0f, 0.7f, 0.002f, 0.15f};
            builder.Add(crack).Add(thump);
        }
        return builder.LowPass(3200.0f).Build(0.7f);
    }();
    return clip;
}

}  // namespace CombatClips
