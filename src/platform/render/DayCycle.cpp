/*
 * Counts game seconds and turns them into a fraction of the day, which picks two neighbouring
 * times and the share between them. Each update writes the blended result over the environment of
 * the SceneLight on the same object.
 */
#include "platform/render/DayCycle.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/SceneLight.h"

namespace engine::render {

Environment Blend(const Environment& a, const Environment& b, float t) {
    Environment e;
    e.sunDirection = glm::normalize(glm::mix(a.sunDirection, b.sunDirection, t));
    e.sunColor = glm::mix(a.sunColor, b.sunColor, t);
    e.skyAmbient = glm::mix(a.skyAmbient, b.skyAmbient, t);
    e.groundAmbient = glm::mix(a.groundAmbient, b.groundAmbient, t);
    e.zenith = glm::mix(a.zenith, b.zenith, t);
    e.horizon = glm::mix(a.horizon, b.horizon, t);
    e.fog = glm::mix(a.fog, b.fog, t);
    e.fogStart = glm::mix(a.fogStart, b.fogStart, t);
    e.fogEnd = glm::mix(a.fogEnd, b.fogEnd, t);
    e.grassDry = glm::mix(a.grassDry, b.grassDry, t);
    e.grassGreen = glm::mix(a.grassGreen, b.grassGreen, t);
    e.shadowRadius = glm::mix(a.shadowRadius, b.shadowRadius, t);
    return e;
}

Environment DayCycle::At(float dayFraction) const {
    if (times.empty()) return {};
    const float round = dayFraction - std::floor(dayFraction);
    const float position = round * static_cast<float>(times.size());
    // With four times, 0.9 gives position 3.6: times 3 and 0, share 0.6. The modulo also catches a
    // tiny negative fraction whose wrapped value rounds up to 1.
    const size_t from = static_cast<size_t>(position) % times.size();
    const size_t to = (from + 1) % times.size();
    return Blend(times[from], times[to], position - std::floor(position));
}

void DayCycle::JumpTo(float dayFraction) {
    // Solves Update's formula for the elapsed time: from startAt 0.25 to 0.75 of 1440 seconds is
    // 720.
    elapsed_ = (dayFraction - startAt) * dayLength;
    Update();
}

void DayCycle::Start() {
    Update();
}

void DayCycle::Update() {
    auto* light = gameObject().GetComponent<SceneLight>();
    // Returns before the division by dayLength; without a light the clock stands still too.
    if (!light || dayLength <= 0.0f) return;
    elapsed_ += gameTime().deltaTime();
    light->environment = At(startAt + elapsed_ / dayLength);
}

}  // namespace engine::render
