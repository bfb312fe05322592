/*
 * Turns a time fraction into eased progress with one polynomial per curve; t is used as given,
 * without clamping.
 */
#include "platform/ui/Ease.h"

namespace engine::ui {
namespace {

constexpr float kBack = 1.70158f;  // the usual overshoot of the Back curves

// Four parabolas of equal steepness, each shifted and raised so that neighbours meet at 1. At t =
// 1/2.75 the first gives 1, and the second starts from 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5: 2 * 0.25 = 0.5 and -1 + 3 * 0.5 = 0.5.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack turned around: 1 - InBack(1 - t).
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace engine::ui
