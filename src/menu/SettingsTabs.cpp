#include "menu/SettingsTabs.h"

#include <cmath>
#include <string>

#include "core/DisplayPrefs.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"

namespace {

void Mark(const engine::Ref<engine::ui::Button>& button, bool chosen) {
    if (!button) return;
    if (auto* face = button->gameObject().GetComponent<engine::ui::Image>())
        face->color = chosen ? engine::ui::Theme::kButton : engine::ui::Theme::kButtonSecondary;
}

}  // namespace

void SettingsTabs::Start() {
    ShowTab(kAudio);
}

void SettingsTabs::ShowTab(int tab) {
    engine::SetActive(displayPage, tab == kDisplay);
    engine::SetActive(controlsPage, tab == kControls);
    for (size_t i = 0; i < tabButtons.size(); ++i) Mark(tabButtons[i], static_cast<int>(i) == tab);
    if (tab == kDisplay) ShowValues();
}

void SettingsTabs::SetDisplayMode(int mode) {
    menu::ButtonSound();
    SaveInt(display_prefs::Keys().mode, std::clamp(mode, 0, 2));
}

void SettingsTabs::SetFrameCap(int cap) {
    menu::ButtonSound();
    SaveInt(display_prefs::Keys().frameCap, cap);
}

void SettingsTabs::SetVsync(bool on) {
    SaveInt(display_prefs::Keys().vsync, on ? 1 : 0);
}

void SettingsTabs::SetUiScale(float percent) {
    SaveInt(display_prefs::Keys().uiScale,
            engine::ClampUiScale(static_cast<int>(std::lround(percent))));
}

void SettingsTabs::SetRunInBackground(bool on) {
    SaveInt(display_prefs::Keys().runInBackground, on ? 1 : 0);
}

void SettingsTabs::SaveInt(const std::string& key, int value) {
    engine::prefs().SetInt(key, value);
    engine::prefs().Save();
    ShowValues();
}

// The controls show what the window will use: a bad stored value shows as its default.
void SettingsTabs::ShowValues() {
    engine::DisplaySettingsReader reader(display_prefs::Keys());
    const engine::DisplaySettings s = reader.Read(engine::prefs());
    for (size_t i = 0; i < modeButtons.size(); ++i)
        Mark(modeButtons[i], static_cast<int>(i) == static_cast<int>(s.mode));
    for (size_t i = 0; i < frameCapButtons.size() && i < std::size(kFrameCaps); ++i)
        Mark(frameCapButtons[i], kFrameCaps[i] == s.frameCap);
    if (auto* t = vsyncToggle.Get()) t->SetIsOnWithoutNotify(s.vsync);
    if (auto* t = backgroundToggle.Get()) t->SetIsOnWithoutNotify(s.runInBackground);
    if (auto* slider = uiScaleSlider.Get()) slider->SetValueWithoutNotify(s.uiScale);
    if (auto* text = uiScaleText.Get()) text->SetText(std::to_string(s.uiScale) + "%");
}

SAVANNA_REGISTER(SettingsTabs) {
    r.SAVANNA_OP(ShowTab)
        .SAVANNA_OP(SetDisplayMode)
        .SAVANNA_OP(SetFrameCap)
        .SAVANNA_OP(SetVsync)
        .SAVANNA_OP(SetUiScale)
        .SAVANNA_OP(SetRunInBackground);
}
