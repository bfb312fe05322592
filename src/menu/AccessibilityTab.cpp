/*
 * Connects the accessibility controls to the saved preferences. A setter brings its value into
 * range where needed and hands it to SaveInt, which writes it, saves and calls ShowValues.
 * ShowValues reads the settings back and sets the controls from them, so the page follows the
 * stored state and not the raw input.
 */
#include "menu/AccessibilityTab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AccessibilityPrefs.h"
#include "core/DisplayPrefs.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"

void AccessibilityTab::OnEnable() {
    ShowValues();
}

void AccessibilityTab::SetTextSize(float percent) {
    // The slider gives a float: 112.6 becomes 113 before it is limited to the allowed sizes.
    SaveInt(display_prefs::Keys().textSize.c_str(),
            engine::ClampTextSize(static_cast<int>(std::lround(percent))));
}

void AccessibilityTab::SetColourBlindMarkers(bool on) {
    SaveInt(accessibility::kColourBlindMarkers, on ? 1 : 0);
}

void AccessibilityTab::SetCaptions(bool on) {
    SaveInt(accessibility::kCaptions, on ? 1 : 0);
}

void AccessibilityTab::SetScreenShake(bool on) {
    SaveInt(accessibility::kScreenShake, on ? 1 : 0);
}

void AccessibilityTab::SetSprintMode(int mode) {
    menu::ButtonSound();
    // A mode outside the two known ones is stored as the nearer of them.
    SaveInt(accessibility::kSprintMode,
            std::clamp(mode, accessibility::kHoldToSprint, accessibility::kToggleSprint));
}

void AccessibilityTab::SaveInt(const char* key, int value) {
    engine::prefs().SetInt(key, value);
    engine::prefs().Save();
    ShowValues();
}

// The controls show what is in use: a bad stored value shows as what it is read as.
void AccessibilityTab::ShowValues() {
    const int textSize =
        engine::DisplaySettingsReader(display_prefs::Keys()).Read(engine::prefs()).textSize;
    // Set without notifying, because a change event from here could lead back into the setter and
    // save again.
    if (auto* slider = textSizeSlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(textSize));
    if (auto* text = textSizeText.Get()) text->SetText(std::to_string(textSize) + "%");
    if (auto* t = colourBlindToggle.Get())
        t->SetIsOnWithoutNotify(accessibility::ColourBlindMarkers());
    if (auto* t = captionsToggle.Get()) t->SetIsOnWithoutNotify(accessibility::Captions());
    if (auto* t = shakeToggle.Get()) t->SetIsOnWithoutNotify(accessibility::ScreenShake());
    const int sprint = accessibility::SprintMode();
    // A button's index is compared with the mode itself, so the order of sprintButtons must match
    // the mode values. Empty entries are skipped.
    for (size_t i = 0; i < sprintButtons.size(); ++i) {
        auto* face = sprintButtons[i]
                         ? sprintButtons[i]->gameObject().GetComponent<engine::ui::Image>()
                         : nullptr;
        if (face)
            face->color = static_cast<int>(i) == sprint ? engine::ui::Theme::kButton
                                                        : engine::ui::Theme::kButtonSecondary;
    }
}

SAVANNA_REGISTER(AccessibilityTab) {
    r.SAVANNA_OP(SetTextSize)
        .SAVANNA_OP(SetColourBlindMarkers)
        .SAVANNA_OP(SetCaptions)
        .SAVANNA_OP(SetScreenShake)
        .SAVANNA_OP(SetSprintMode);
}
