/*
 * Shows one settings tab at a time and turns the display controls into saved preferences. Setters
 * clamp or round a value where needed and store it, integers through SaveInt and the resolution as
 * text; ShowValues then reads the store back and repaints the controls. What is shown is therefore
 * what the reader makes of the stored values, not what was clicked. Nothing here touches the
 * window itself.
 */
#include "menu/SettingsTabs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DisplayPrefs.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"

namespace {

// The size the window opens at.
constexpr engine::WindowResolution kDefaultResolution{1280, 720};

// An unset button, or one without an Image, is passed over, so the button lists may have gaps.
void Mark(const engine::Ref<engine::ui::Button>& button, bool chosen) {
    if (!button) return;
    if (auto* face = button->gameObject().GetComponent<engine::ui::Image>())
        face->color = chosen ? engine::ui::Theme::kButton : engine::ui::Theme::kButtonSecondary;
}

}  // namespace

void SettingsTabs::Start() {
    ShowTab(kAudio);
}

// Audio has no page of its own: kAudio switches the other three off, which uncovers its controls.
// The order of tabButtons must follow the tab constants, since a button is marked by its index.
void SettingsTabs::ShowTab(int tab) {
    engine::SetActive(displayPage, tab == kDisplay);
    engine::SetActive(controlsPage, tab == kControls);
    engine::SetActive(accessibilityPage, tab == kAccessibility);
    for (size_t i = 0; i < tabButtons.size(); ++i) Mark(tabButtons[i], static_cast<int>(i) == tab);
    if (tab == kDisplay) ShowValues();
}

void SettingsTabs::SetDisplayMode(int mode) {
    menu::ButtonSound();
    SaveInt(display_prefs::Keys().mode, std::clamp(mode, 0, 2));
}

void SettingsTabs::StepResolution(int step) {
    menu::ButtonSound();
    const std::vector<engine::WindowResolution> sizes = engine::OfferedResolutions();
    // The wrap-around below divides by the number of sizes.
    if (sizes.empty()) return;
    const engine::DisplaySettings s =
        engine::DisplaySettingsReader(display_prefs::Keys()).Read(engine::prefs());
    const auto at = std::find(sizes.begin(), sizes.end(), s.resolution);
    // A size the display does not offer (or none saved yet) steps from the window's own size
    // when the display offers it, else from the first.
    const auto base =
        at != sizes.end() ? at : std::find(sizes.begin(), sizes.end(), kDefaultResolution);
    const int index = base != sizes.end() ? static_cast<int>(base - sizes.begin()) : 0;
    // With neither size on offer, index 0 is itself the answer; stepping on would skip the first
    // size.
    if (base == sizes.end()) step = 0;
    const int count = static_cast<int>(sizes.size());
    // The added count keeps a step back from going negative: with five sizes, index 0 and step -1,
    // -1 + 5 gives 4, the last size.
    const int next = ((index + step) % count + count) % count;
    engine::prefs().SetString(display_prefs::Keys().resolution, sizes[next].ToString());
    engine::prefs().Save();
    ShowValues();
}

void SettingsTabs::SetGraphicsQuality(int level) {
    menu::ButtonSound();
    SaveInt(display_prefs::kGraphicsQuality, std::clamp(level, 0, 2));
}

void SettingsTabs::SetFrameCap(int cap) {
    menu::ButtonSound();
    // Stores the cap itself, not a button's index; ShowValues marks the button whose kFrameCaps
    // entry equals it.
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
    // Set without notifying: a notifying set could run the control's own handler, which saves and
    // comes back here.
    if (auto* t = vsyncToggle.Get()) t->SetIsOnWithoutNotify(s.vsync);
    if (auto* t = backgroundToggle.Get()) t->SetIsOnWithoutNotify(s.runInBackground);
    if (auto* slider = uiScaleSlider.Get()) slider->SetValueWithoutNotify(s.uiScale);
    if (auto* text = uiScaleText.Get()) text->SetText(std::to_string(s.uiScale) + "%");
    if (auto* text = resolutionText.Get())
        text->SetText((s.resolution.empty() ? kDefaultResolution : s.resolution).ToString());
    // Until the first run has chosen a level, none is marked.
    const int quality = engine::prefs().GetInt(display_prefs::kGraphicsQuality, -1);
    for (size_t i = 0; i < qualityButtons.size(); ++i)
        Mark(qualityButtons[i], static_cast<int>(i) == quality);
}

SAVANNA_REGISTER(SettingsTabs) {
    r.SAVANNA_OP(ShowTab)
        .SAVANNA_OP(SetDisplayMode)
        .SAVANNA_OP(StepResolution)
        .SAVANNA_OP(SetGraphicsQuality)
        .SAVANNA_OP(SetFrameCap)
        .SAVANNA_OP(SetVsync)
        .SAVANNA_OP(SetUiScale)
        .SAVANNA_OP(SetRunInBackground);
}
