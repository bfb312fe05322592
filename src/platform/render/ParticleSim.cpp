#include "platform/render/ParticleSim.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

bool Has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

ParticleStyle StyleForKind(const std::string& rawKind) {
    std::string kind;
    for (unsigned char c : rawKind) kind.push_back(static_cast<char>(std::tolower(c)));
    ParticleStyle s;
    if (Has(kind, "blood") || Has(kind, "hit")) {
        s = {10.0f, 18, 0.7f, 2.6f, 1.8f, -9.0f, 0.12f, -0.3f, {0.75f, 0.08f, 0.06f}};
    } else if (Has(kind, "dust") || Has(kind, "sand")) {
        s = {24.0f, 10, 1.4f, 1.0f, 0.5f, 0.3f, 0.45f, 1.6f, {0.82f, 0.72f, 0.52f}};
    } else if (Has(kind, "smoke")) {
        s = {16.0f, 6, 2.2f, 0.5f, 1.4f, 0.2f, 0.6f, 2.0f, {0.45f, 0.43f, 0.4f}};
    } else if (Has(kind, "glow") || Has(kind, "power") || Has(kind, "magic")) {
        s = {40.0f, 0, 0.9f, 0.6f, 1.2f, 0.0f, 0.28f, -0.6f, {1.0f, 0.85f, 0.4f}};
    } else if (Has(kind, "splash") || Has(kind, "water")) {
        s = {12.0f, 26, 0.8f, 2.2f, 3.2f, -9.0f, 0.14f, 0.0f, {0.6f, 0.8f, 1.0f}};
    } else if (Has(kind, "fire") || Has(kind, "explo") || Has(kind, "muzzle")) {
        s = {30.0f, 24, 0.6f, 3.0f, 1.5f, 1.0f, 0.35f, 0.8f, {1.0f, 0.6f, 0.2f}};
    } else if (Has(kind, "star") || Has(kind, "coin") || Has(kind, "pickup") ||
               Has(kind, "confetti")) {
        s = {20.0f, 30, 1.2f, 2.5f, 3.0f, -5.0f, 0.16f, 0.0f, {1.0f, 0.85f, 0.3f}};
    } else {
        s = {28.0f, 14, 0.5f, 3.2f, 1.4f, -6.0f, 0.09f, -0.4f, {1.0f, 0.9f, 0.6f}};
    }
    return s;
}

float ParticleSim::Random() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSim::Spawn(const Emitter& e, const ParticleStyle& s) {
    if (particles_.size() >= kMaxParticles) return;
    const float yaw = Random() * glm::two_pi<float>();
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
        const ParticleStyle style = StyleForKind(emitter.kind);
        if (emitter.playing && !state.wasPlaying)
            for (int i = 0; i < style.burst; ++i) Spawn(emitter, style);
        if (emitter.playing) {
            state.owed += style.rate * dt;
            for (; state.owed >= 1.0f; state.owed -= 1.0f) Spawn(emitter, style);
        }
        state.wasPlaying = emitter.playing;
    }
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
        const float t = p.age / p.life;
        // Fade in quickly, out slowly.
        const float fade = std::min(1.0f, t * 8.0f) * (1.0f - t * t);
        out.push_back({p.position, p.size * std::max(0.05f, 1.0f + p.grow * t),
                       glm::vec4(glm::vec3(p.color), p.color.a * fade)});
    }
}

}  // namespace engine::render
