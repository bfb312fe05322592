#include "menu/LionManager.h"

#include <charconv>

#include "menu/MenuSteps.h"

namespace {

// The shortest text that reads back as the same number: 55 -> "55%", 72.5 -> "72.5%".
std::string PercentText(float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end) + "%";
}

}  // namespace

void LionManager::Start() {
    SetVehicleStats();
}

// A lion taken off the stage stops filling the bars it shares with the next one.
void LionManager::OnDisable() {
    StopFills();
}

void LionManager::SetVehicleStats() {
    if (priceTxt) priceTxt->SetText(std::to_string(price));
    if (jump_Txt) jump_Txt->SetText(PercentText(Jump));
    if (power_Txt) power_Txt->SetText(PercentText(power));
    if (Heading) Heading->SetText(HeadingText);
    StopFills();
    jumpFill_ = StartSequence(menu::GrowFill(Jump_Img, Jump / 100.0f, duration));
    powerFill_ = StartSequence(menu::GrowFill(power_Img, power / 100.0f, duration));
}

void LionManager::StopFills() {
    StopSequence(jumpFill_);
    StopSequence(powerFill_);
    jumpFill_ = powerFill_ = 0;
}
