#pragma once
// The visible particles of particle effects. Effects only say what kind they are and whether
// they play; the sparks, dust and drops themselves live here, in world space, so they linger
// and fall after their effect moved on or stopped.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameScene.h"

namespace engine::render {

// How one kind of effect looks and moves.
struct ParticleStyle {
    float rate = 30.0f;     // particles a second while playing
    int burst = 0;          // particles at once when it starts
    float life = 0.8f;      // seconds
    float speed = 2.0f;     // metres a second outwards
    float rise = 1.0f;      // extra upward speed
    float gravity = -4.0f;  // metres a second squared (negative pulls down)
    float size = 0.15f;     // metres
    float grow = 0.0f;      // size added over the life, as a share of size
    glm::vec3 color{1.0f};  // multiplies the effect's colour
};

// Sparks: the look of an effect whose kind the game gives no look of its own.
ParticleStyle DefaultParticleStyle();

class ParticleSim {
  public:
    struct Emitter {
        glm::vec3 position{0.0f};
        std::string kind;
        glm::vec4 color{1.0f};
        bool playing = false;
    };
    // Emits for every emitter that plays (keyed so that a burst happens once per start) and
    // moves every particle on by dt.
    void Step(const std::vector<std::pair<const void*, Emitter>>& emitters, float dt);
    // The game's looks by effect kind; without them every effect looks like sparks.
    void SetLooks(std::function<ParticleStyle(const std::string& kind)> looks) {
        looks_ = std::move(looks);
    }
    void AppendSprites(std::vector<Sprite>& out) const;
    size_t count() const { return particles_.size(); }

    static constexpr size_t kMaxParticles = 4000;

  private:
    struct Particle {
        glm::vec3 position, velocity;
        glm::vec4 color;
        float age, life, size, grow, gravity;
    };
    struct EmitterState {
        bool wasPlaying = false;
        float owed = 0.0f;  // fractional particles carried to the next frame
        bool seen = false;
    };
    void Spawn(const Emitter& emitter, const ParticleStyle& style);
    float Random();

    std::vector<Particle> particles_;
    std::unordered_map<const void*, EmitterState> states_;
    std::function<ParticleStyle(const std::string& kind)> looks_;
    unsigned seed_ = 12345u;
};

}  // namespace engine::render
