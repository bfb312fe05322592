#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;  // keeps the last good fill
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine::ui
