// The game's clips are made when first heard; what they sound like must not change with that.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "ui/GameClips.h"

// Figures of the first roar as the synthesiser made it when every clip was made at start-up:
// its energy, the sum of its levels, the same weighted by position, and two samples.
TEST(GameClips, TheRoarSoundsAsItAlwaysDid) {
    const engine::AudioClipRef roar = GameClips::AttackRoars().front();
    EXPECT_FALSE(roar->made());
    const std::vector<float>& s = roar->samples();
    ASSERT_EQ(s.size(), 44100u);
    double energy = 0.0, level = 0.0, weighted = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        energy += static_cast<double>(s[i]) * s[i];
        level += std::abs(s[i]);
        weighted += std::abs(s[i]) * static_cast<double>(i) / static_cast<double>(s.size());
    }
    EXPECT_NEAR(energy, 2946.75378, 1e-3);
    EXPECT_NEAR(level, 8449.65869, 1e-3);
    EXPECT_NEAR(weighted, 3447.92175, 1e-3);
    EXPECT_NEAR(s[1000], -0.157329679, 1e-6);
    EXPECT_NEAR(s[20000], 0.564639032, 1e-6);
}
