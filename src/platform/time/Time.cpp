/*
 * Advances the scaled game clock and the real clock together, one call per frame.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    unscaledDeltaTime_ = realDelta;
    // The cap comes before the scale: a 0.5 s stall at timeScale 2 gives 0.1 * 2 = 0.2.
    deltaTime_ = std::min(realDelta, kMaxDelta) * std::max(timeScale, 0.0f);
    time_ += deltaTime_;
    realtime_ += realDelta;
    ++frameCount_;
}

}  // namespace engine
