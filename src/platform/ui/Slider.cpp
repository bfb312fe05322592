/*
 * Keeps a slider's value inside its range. SetNormalizedValue goes through SetValue, and both
 * value setters use Clean, so listeners hear of a change after cleaning.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Clean(float v) const {
    // Tolerate a range given the wrong way round rather than clamping into nonsense.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounding can leave a fractional range: with a maximum of 2.5, 2.5 rounds to 3 and is clamped
    // back.
    if (wholeNumbers) v = std::clamp(std::round(v), lo, hi);
    return v;
}

void Slider::SetValue(float v) {
    if (std::isnan(v)) return;
    const float cleaned = Clean(v);
    if (cleaned == value_) return;
    value_ = cleaned;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    if (!std::isnan(v)) value_ = Clean(v);
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    if (range == 0.0f) return 0.0f;
    return std::clamp((value_ - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    // A reversed range works too: 10 to 0 at t 0.25 gives 7.5.
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

}  // namespace engine::ui
