// The minimap turns with the view and holds far markers on its rim; particles burst once per
// start, trickle while playing and fade away.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/render/MinimapPainter.h"
#include "platform/render/ParticleSim.h"

namespace {

using engine::render::MinimapPoint;

void ExpectNear(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(Minimap, WhatLiesAheadIsUpAndFarMarkersStayOnTheRim) {
    // Looking along +z: ahead is up (y down on screen), +x is right.
    ExpectNear(MinimapPoint({0.0f, 10.0f}, 0.0f, 20.0f, 100.0f), {0.0f, -50.0f});
    ExpectNear(MinimapPoint({10.0f, 0.0f}, 0.0f, 20.0f, 100.0f), {50.0f, 0.0f});
    // Looking along +x: a marker at +x is ahead.
    ExpectNear(MinimapPoint({10.0f, 0.0f}, glm::half_pi<float>(), 20.0f, 100.0f), {0.0f, -50.0f});
    EXPECT_NEAR(glm::length(MinimapPoint({0.0f, 500.0f}, 0.0f, 20.0f, 100.0f)), 88.0f, 1e-2f);
}

TEST(Particles, BurstOncePerStartThenTrickleAndFade) {
    engine::render::ParticleSim sim;
    const int key = 0;
    engine::render::ParticleSim::Emitter blood{{0, 1, 0}, "sparks", glm::vec4(1.0f), true};
    sim.Step({{&key, blood}}, 0.0f);
    const size_t burst = sim.count();
    EXPECT_EQ(burst, static_cast<size_t>(engine::render::DefaultParticleStyle().burst));
    sim.Step({{&key, blood}}, 0.1f);
    EXPECT_GE(sim.count(), burst) << "no second burst while it keeps playing";
    EXPECT_LT(sim.count(), burst * 2);
    blood.playing = false;
    for (int i = 0; i < 40; ++i) sim.Step({{&key, blood}}, 0.1f);
    EXPECT_EQ(sim.count(), 0u);
    std::vector<engine::render::Sprite> sprites;
    sim.AppendSprites(sprites);
    EXPECT_TRUE(sprites.empty());
}

}  // namespace
