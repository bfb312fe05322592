#pragma once
// Easing curves for tweens: a time fraction 0..1 to a progress (0 at 0, 1 at 1; the Back
// curves overshoot on the way).
namespace engine::ui {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InBack, OutBounce };

float EaseValue(Ease ease, float t);

}  // namespace engine::ui
