/*
 * Simulates particles for a set of emitters. Step spawns particles from the playing emitters,
 * moves and ages the live ones and removes those whose life is over; AppendSprites then turns the
 * rest into sprites. Emitter state is kept between steps under the emitter's key, so a key must
 * stay the same for as long as its emitter lives.
 */
#include "platform/render/ParticleSim.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::render {

ParticleStyle DefaultParticleStyle() {
    return {28.0f, 14, 0.5f, 3.2f, 1.4f, -6.0f, 0.09f, -0.4f, {1.0f, 0.9f, 0.6f}};
}

float ParticleSim::Random() {
    seed_ = seed_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSim::Spawn(const Emitter& e, const ParticleStyle& s) {
    if (particles_.size() >= kMaxParticles) return;
    const float yaw = Random() * glm::two_pi<float>();
    // An even height and an even angle spread directions evenly over the sphere.
    const float up = Random() * 2.0f - 1.0f;
    const glm::vec3 dir{std::cos(yaw) * std::sqrt(1.0f - up * up), up,
                        std::sin(yaw) * std::sqrt(1.0f - up * up)};
    Particle p;
    p.position = e.position + dir * 0.1f;
    p.velocity = dir * s.speed * (0.5f + Random() * 0.5f) + glm::vec3(0.0f, s.rise, 0.0f);
    const float shade = 0.85f + Random() * 0.3f;
    p.color = glm::vec4(glm::vec3(e.color) * s.color * shade, e.color.a);
    p.age = 0.0f;
    p.life = s.life * (0.7f + Random() * 0.6f);
    p.size = s.size * (0.7f + Random() * 0.6f);
    p.grow = s.grow;
    p.gravity = s.gravity;
    particles_.push_back(p);
}

void ParticleSim::Step(const std::vector<std::pair<const void*, Emitter>>& emitters, float dt) {
    dt = std::clamp(dt, 0.0f, 0.1f);
    for (auto& [key, state] : states_) state.seen = false;
    for (const auto& [key, emitter] : emitters) {
        EmitterState& state = states_[key];
        state.seen = true;
        const ParticleStyle style = looks_ ? looks_(emitter.kind) : DefaultParticleStyle();
        if (emitter.playing && !state.wasPlaying)
            for (int i = 0; i < style.burst; ++i) Spawn(emitter, style);
        if (emitter.playing) {
            // Fractions carry over: at rate 28 and 60 steps a second each step owes 0.47, so the
            // third reaches 1.4, spawns one and keeps 0.4.
            state.owed += style.rate * dt;
            for (; state.owed >= 1.0f; state.owed -= 1.0f) Spawn(emitter, style);
        }
        state.wasPlaying = emitter.playing;
    }
    // Forgets emitters not in this step's list; their particles live on.
    std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += p.gravity * dt;
        p.velocity *= 1.0f - std::min(1.0f, 1.5f * dt);  // air drag
        p.position += p.velocity * dt;
        if (p.position.y < 0.02f) {
            p.position.y = 0.02f;
            p.velocity = glm::vec3(p.velocity.x * 0.3f, 0.0f, p.velocity.z * 0.3f);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSim::AppendSprites(std::vector<Sprite>& out) const {
    for (const Particle& p : particles_) {
        // Below 1, as Step removes finished particles. At 0.0625 the fade is about 0.5, at 0.125
        // about 0.98.
        const float t = p.age / p.life;
        // Fade in quickly, out slowly.
        const float fade = std::min(1.0f, t * 8.0f) * (1.0f - t * t);
        out.push_back({p.position, p.size * std::max(0.05f, 1.0f + p.grow * t),
                       glm::vec4(glm::vec3(p.color), p.color.a * fade)});
    }
}

}  // namespace engine::render
