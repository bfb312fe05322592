// The settings panel's ACCESSIBILITY tab: its button in the row of tabs and its page, laid
// over the volume sliders like the display page.
#include <string>

#include "menu/AccessibilityTab.h"
#include "menu/SettingsTabs.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/DisplaySettings.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// Prefix of the operation names passed to AddButton. The part after the dot names a method of
// AccessibilityTab, so renaming SetSprintMode there means changing the string here too; the
// compiler does not check it.
const std::string kOps = "AccessibilityTab.";
constexpr float kFont = 32.0f;
constexpr float kRowHeight = 54.0f;
constexpr float kLabelX = -250.0f;
constexpr float kControlX = 160.0f;
constexpr glm::vec4 kPageColor{0.21f, 0.16f, 0.105f, 1.0f};  // the box's own, opaque

// The object is named name + "Label", so the label and the control of a row can share a base name
// without clashing on the page.
void AddLabel(engine::GameObject* page, const std::string& name, const std::string& text, float y) {
    ui::CreateText(page, name + "Label", text, {kLabelX, y}, {380.0f, kRowHeight}, kFont);
}

// The range is set before the starting value, and the value is set without notifying before the
// listener is attached. Building the row therefore never calls SetTextSize.
void AddTextSizeRow(engine::GameObject* page, AccessibilityTab* tab, float y) {
    AddLabel(page, "TextSize", "TEXT SIZE", y);
    ui::Slider* slider =
        ui::CreateSlider(page, "TextSize", {kControlX - 20.0f, y}, {300.0f, 40.0f});
    slider->minValue = static_cast<float>(engine::DisplaySettings::kTextSizeMin);
    slider->maxValue = static_cast<float>(engine::DisplaySettings::kTextSizeMax);
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(100.0f);
    slider->fillColor = ui::Theme::kButton;
    // The listener holds a Ref and looks it up on each change, so a tab that no longer resolves
    // makes the change do nothing instead of calling through a stale pointer.
    engine::Ref<AccessibilityTab> target(tab);
    slider->onValueChanged.AddListener(tab, [target](float v) {
        if (AccessibilityTab* t = target.Get()) t->SetTextSize(v);
    });
    tab->textSizeSlider = slider;
    tab->textSizeText = ui::CreateText(page, "TextSizeValue", "100%", {kControlX + 210.0f, y},
                                       {120.0f, kRowHeight}, kFont);
}

// The switches differ just in their text, height and the method they call, so that method comes in
// as a member pointer. The caller must keep the returned toggle in the tab's matching field. No on
// or off state is set here.
ui::Toggle* AddSwitch(engine::GameObject* page, AccessibilityTab* tab, const std::string& name,
                      const std::string& text, float y, void (AccessibilityTab::*apply)(bool)) {
    AddLabel(page, name, text, y);
    ui::Toggle* toggle = ui::CreateToggle(page, name, {kControlX, y}, {100.0f, 46.0f});
    engine::Ref<AccessibilityTab> target(tab);
    toggle->onValueChanged.AddListener(tab, [target, apply](bool on) {
        if (AccessibilityTab* t = target.Get()) (t->*apply)(on);
    });
    return toggle;
}

// Button i passes "0" for hold or "1" for toggle to SetSprintMode, and sprintButtons keeps the
// same order. The x positions are 100 and 295, which leaves 15 between buttons 180 wide.
void AddSprintRow(engine::GameObject* page, AccessibilityTab* tab, float y) {
    AddLabel(page, "SprintMode", "SPRINT", y);
    const char* labels[] = {"HOLD", "TOGGLE"};
    const char* names[] = {"SprintHold", "SprintToggle"};
    for (int i = 0; i < 2; ++i)
        tab->sprintButtons.push_back(menu_ui::AddButton(
            page, names[i], labels[i], {kControlX - 60.0f + 195.0f * static_cast<float>(i), y},
            {180.0f, kRowHeight}, ui::Theme::kButtonSecondary, tab, kOps + "SetSprintMode",
            {std::to_string(i)}));
}

}  // namespace

// Rows go down in steps of 65, from 115 to -145. The tab component is added before the rows
// because their listeners and its widget fields need it.
void AddAccessibilityTab(engine::GameObject* settingsBox, SettingsTabs* tabs) {
    engine::GameObject* page = ui::CreatePanel(settingsBox, "AccessibilityPage", {0.0f, 80.0f},
                                               {900.0f, 440.0f}, kPageColor);
    auto* tab = page->AddComponent<AccessibilityTab>();
    ui::CreateText(page, "Title", "ACCESSIBILITY", {0.0f, 184.0f}, {700.0f, 56.0f}, 46.0f,
                   ui::Theme::kGold);
    AddTextSizeRow(page, tab, 115.0f);
    tab->colourBlindToggle = AddSwitch(page, tab, "ColourBlindMarkers", "COLOUR-BLIND MARKERS",
                                       50.0f, &AccessibilityTab::SetColourBlindMarkers);
    tab->captionsToggle =
        AddSwitch(page, tab, "Captions", "SOUND CAPTIONS", -15.0f, &AccessibilityTab::SetCaptions);
    tab->shakeToggle = AddSwitch(page, tab, "ScreenShake", "SCREEN SHAKE", -80.0f,
                                 &AccessibilityTab::SetScreenShake);
    AddSprintRow(page, tab, -145.0f);
    tabs->accessibilityPage = page;
    // Growing the list first makes the slot valid however few tabs were added before.
    // LayOutSettingsTabs skips a slot that is still empty but keeps its place in the row. Entries
    // beyond this slot would be cut off.
    tabs->tabButtons.resize(SettingsTabs::kAccessibility + 1);
    tabs->tabButtons[SettingsTabs::kAccessibility] = AddSettingsTab(
        settingsBox, tabs, "AccessibilityTab", "ACCESSIBILITY", SettingsTabs::kAccessibility);
    // The page is opaque and lies over the sliders, so it starts hidden.
    page->SetActive(false);
}

}  // namespace scenes
