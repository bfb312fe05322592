/*
 * Runs one clip at a time by adding up frame time. Play resets the clock, and Update wraps it for
 * a looping clip or ends the clip; last_ outlives playing_, so normalizedTime can still report 1
 * after the end.
 */
#include "platform/anim/LegacyAnimation.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace engine {

bool LegacyAnimation::Play(const std::string& name) {
    if (!clips.count(name)) {
        LogWarn("LegacyAnimation on '{}': no clip '{}'", this->name(), name);
        return false;
    }
    playing_ = last_ = name;
    time_ = 0.0f;
    return true;
}

float LegacyAnimation::normalizedTime() const {
    auto it = clips.find(last_);
    if (it == clips.end()) return 0.0f;
    if (playing_.empty() || it->second.length <= 0.0f) return 1.0f;
    return time_ / it->second.length;
}

void LegacyAnimation::Update() {
    if (playing_.empty()) return;
    const AnimationClip& clip = clips[playing_];
    time_ += gameTime().deltaTime();
    if (time_ < clip.length) return;
    if (clip.loop && clip.length > 0.0f) {
        // Keeps the overshoot, so a one-second loop at 1.2 goes on from 0.2.
        time_ = std::fmod(time_, clip.length);
    } else {
        time_ = clip.length;
        playing_.clear();
    }
}

}  // namespace engine
