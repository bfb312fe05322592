/*
 * Turns each object's position and animation counts into a PoseState, keeping one Track per key
 * between frames. Advance smooths the speed, moves the stride on and ages the strike, flinch and
 * fall clocks, where a negative age means not running. EndFrame belongs after the frame's Advance
 * calls.
 */
#include "platform/render/PoseTracker.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

// A stride covers about three leg lengths; bigger animals step slower for the same speed.
constexpr float kStrideInLegs = 3.0f;
constexpr float kSpeedSmoothing = 10.0f;  // per second

}  // namespace

float GaitForSpeed(float speed, float legLength) {
    const float legs = std::max(legLength, 0.05f);
    const float walk = 1.6f * std::sqrt(legs / 0.7f);
    const float run = walk * 2.6f;
    if (speed <= 0.05f) return 0.0f;
    if (speed < walk) return speed / walk;
    return 1.0f + std::min(1.0f, (speed - walk) / (run - walk));
}

float PoseTracker::Progress(float age, float seconds) {
    return age < 0.0f ? -1.0f : std::min(age / seconds, 1.0f);
}

PoseState PoseTracker::Advance(const void* key, glm::vec3 position, const AnimationSignals& signals,
                               float legLength, float dt, float time) {
    Track& t = tracks_[key];
    const bool first = t.fresh;
    dt = std::max(dt, 0.0f);
    float speed = signals.speed;
    if (speed < 0.0f) {
        const glm::vec3 moved = position - t.lastPosition;
        const float measured =
            t.fresh || dt <= 0.0f ? 0.0f : std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        // A teleport (respawn, scene start) is not a sprint.
        speed = measured > 40.0f ? 0.0f : measured;
    }
    // The cap at 1 prevents overshoot on long frames; a 0.02 s frame closes a fifth of the gap.
    t.smoothedSpeed += (speed - t.smoothedSpeed) * std::min(1.0f, kSpeedSmoothing * dt);
    t.lastPosition = position;
    t.fresh = false;
    t.seen = true;
    const float stride = std::max(legLength, 0.05f) * kStrideInLegs;
    // Wraps at a whole number of turns, so the sines see no jump.
    t.phase = std::fmod(t.phase + glm::two_pi<float>() * t.smoothedSpeed * dt / stride,
                        glm::two_pi<float>() * 64.0f);

    // The first sight of an object takes its counts as they are: only later firings move it.
    const bool newAttack = !first && signals.attacks > t.attacks;
    const bool newHurt = !first && signals.hurts > t.hurts;
    t.attacks = signals.attacks;
    t.hurts = signals.hurts;

    // A new strike restarts the motion even midway, while a held attack only starts it from rest.
    if (newAttack || (signals.attacking && t.attackAge < 0.0f))
        t.attackAge = 0.0f;
    else if (t.attackAge >= 0.0f)
        t.attackAge += dt;
    // A held attack (a hunter firing) strikes again and again.
    if (t.attackAge >= kAttackSeconds) t.attackAge = signals.attacking ? 0.0f : -1.0f;

    if (newHurt)
        t.damageAge = 0.0f;
    else if (t.damageAge >= 0.0f)
        t.damageAge += dt;
    if (t.damageAge >= kDamageSeconds) t.damageAge = -1.0f;

    // Coming back to life clears the fall at once.
    if (!signals.dead)
        t.deathAge = -1.0f;
    else if (t.deathAge < 0.0f)
        t.deathAge = first ? kDeathSeconds : 0.0f;  // found lying dead
    else
        t.deathAge += dt;

    PoseState pose;
    pose.time = time;
    pose.gait = signals.dead ? 0.0f : GaitForSpeed(t.smoothedSpeed, legLength);
    pose.gaitPhase = t.phase;
    pose.attack = signals.dead ? -1.0f : Progress(t.attackAge, kAttackSeconds);
    pose.damage = Progress(t.damageAge, kDamageSeconds);
    pose.death = Progress(t.deathAge, kDeathSeconds);
    return pose;
}

// An object missing for a whole frame loses its Track and counts as first seen when it returns.
void PoseTracker::EndFrame() {
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (!it->second.seen)
            it = tracks_.erase(it);
        else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace engine::render
