#pragma once
// Remembers, per drawn object, what its animation needs across frames: how far through the
// stride it is, and when its current strike, flinch or fall began.
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/render/Pose.h"

namespace engine::render {

// What the animator says this frame.
struct AnimationSignals {
    float speed = -1.0f;     // metres per second; below 0: measured from how the object moved
    int attacks = 0;         // strikes fired so far (a new one starts the strike motion)
    bool attacking = false;  // held: strikes one after another (a hunter firing)
    int hurts = 0;           // times hurt so far (a rise starts a flinch)
    bool dead = false;
};

class PoseTracker {
  public:
    // The pose of the object `key` this frame. legLength scales the stride.
    PoseState Advance(const void* key, glm::vec3 position, const AnimationSignals& signals,
                      float legLength, float deltaTime, float time);
    // Forgets objects not seen since the last call (destroyed or hidden ones).
    void EndFrame();

    static constexpr float kAttackSeconds = 0.55f;
    static constexpr float kDamageSeconds = 0.35f;
    static constexpr float kDeathSeconds = 0.9f;

  private:
    struct Track {
        glm::vec3 lastPosition{0.0f};
        bool seen = false;
        bool fresh = true;
        float smoothedSpeed = 0.0f;
        float phase = 0.0f;
        float attackAge = -1.0f, damageAge = -1.0f, deathAge = -1.0f;
        int attacks = 0, hurts = 0;
    };
    static float Progress(float age, float seconds);
    std::unordered_map<const void*, Track> tracks_;
};

// Gait from ground speed for an animal of the given leg length: 0 still, 1 walk, 2 run.
float GaitForSpeed(float speed, float legLength);

}  // namespace engine::render
