// The settings panel's AUDIO and DISPLAY tabs: folder tabs above the box, and the display
// page laid over the volume sliders (the box's own buttons below stay in reach). The row of
// tabs has a slot for each tab the panel has or will have, in the order a player reads them.
#include <string>

#include "menu/SettingsTabs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/DisplaySettings.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using menu_ui::AddButton;

// Adds a SettingsTabs component to the settings box and builds the display page it controls, row
// by row, then the tabs above the box. Each row stores the controls the component needs in its
// fields. Buttons reach the component by text, as "SettingsTabs." plus an operation, while the
// slider and the switches call it through listeners. AddSettingsTabs is the way in and sets the
// order: page, audio and display tabs, the remaining tabs, and the spreading of the tabs last.
const std::string kTabs = "SettingsTabs.";
constexpr float kLabelX = -330.0f;
constexpr float kFont = 32.0f;
// Rows stand 62 apart, the last one 58, so a height of 54 leaves at least 4 units between
// neighbours.
constexpr float kRowHeight = 54.0f;
// The rows of the display page, top to bottom.
constexpr float kModeY = 120.0f, kResolutionY = 58.0f, kQualityY = -4.0f, kFrameCapY = -66.0f,
                kUiScaleY = -128.0f, kSwitchY = -186.0f;
// The box's own colour as it shows over the menu, opaque, so the page hides the sliders.
constexpr glm::vec4 kPageColor{0.21f, 0.16f, 0.105f, 1.0f};

// The "Label" suffix keeps the caption's name apart from a control that uses the bare name, such
// as the "UiScale" slider.
void AddRowLabel(engine::GameObject* page, const std::string& name, const std::string& text,
                 float y) {
    ui::CreateText(page, name + "Label", text, {kLabelX, y}, {210.0f, kRowHeight}, kFont);
}

// The loop index is both the place in modeButtons and the argument to SetDisplayMode, so labels,
// names and the meaning of the number must keep one order: 0 windowed, 1 full screen, 2
// borderless.
void AddModeRow(engine::GameObject* page, SettingsTabs* tabs) {
    AddRowLabel(page, "Mode", "WINDOW", kModeY);
    const char* labels[] = {"WINDOWED", "FULL SCREEN", "BORDERLESS"};
    const char* names[] = {"Windowed", "FullScreen", "Borderless"};
    // Centres fall at -105, 100 and 305; with buttons 195 wide that leaves 10 between them.
    for (int i = 0; i < 3; ++i)
        tabs->modeButtons.push_back(AddButton(
            page, names[i], labels[i], {-105.0f + 205.0f * i, kModeY}, {195.0f, kRowHeight},
            ui::Theme::kButtonSecondary, tabs, kTabs + "SetDisplayMode", {std::to_string(i)}));
}

// Makes one button for each entry of kFrameCaps, where 0 stands for no limit. Unlike the window
// and graphics rows, the button sends the cap itself and not its index, so entries can be added
// without renumbering.
void AddFrameCapRow(engine::GameObject* page, SettingsTabs* tabs) {
    AddRowLabel(page, "FrameCap", "FRAME CAP", kFrameCapY);
    for (size_t i = 0; i < std::size(SettingsTabs::kFrameCaps); ++i) {
        const int cap = SettingsTabs::kFrameCaps[i];
        const std::string label = cap == 0 ? "UNLIMITED" : std::to_string(cap);
        // The unlimited button is 60 wider and moved 30 to the right, so its left edge stays where
        // a normal button's would be and it grows to the right only. That works while 0 is the
        // last entry; earlier in the list it would run into its neighbour.
        tabs->frameCapButtons.push_back(AddButton(
            page, "FrameCap" + (cap == 0 ? std::string("Unlimited") : label), label,
            {-135.0f + 140.0f * static_cast<float>(i) + (cap == 0 ? 30.0f : 0.0f), kFrameCapY},
            {cap == 0 ? 190.0f : 130.0f, kRowHeight}, ui::Theme::kButtonSecondary, tabs,
            kTabs + "SetFrameCap", {std::to_string(cap)}));
    }
}

// The slider works in whole percent between the limits of DisplaySettings. Its first value and the
// text beside it both say 100 and have to agree.
void AddUiScaleRow(engine::GameObject* page, SettingsTabs* tabs) {
    AddRowLabel(page, "UiScale", "UI SCALE", kUiScaleY);
    ui::Slider* slider = ui::CreateSlider(page, "UiScale", {60.0f, kUiScaleY}, {400.0f, 40.0f});
    slider->minValue = static_cast<float>(engine::DisplaySettings::kUiScaleMin);
    slider->maxValue = static_cast<float>(engine::DisplaySettings::kUiScaleMax);
    slider->wholeNumbers = true;
    // Set without notifying, so that building the panel does not count as the player changing the
    // scale.
    slider->SetValueWithoutNotify(100.0f);
    slider->fillColor = ui::Theme::kButton;
    // The listener holds a Ref and not the bare pointer, so a change that arrives after the
    // component is gone does nothing.
    engine::Ref<SettingsTabs> target(tabs);
    slider->onValueChanged.AddListener(tabs, [target](float v) {
        if (SettingsTabs* t = target.Get()) t->SetUiScale(v);
    });
    tabs->uiScaleSlider = slider;
    tabs->uiScaleText =
        ui::CreateText(page, "UiScaleValue", "100%", {330.0f, kUiScaleY}, {140.0f, 60.0f}, kFont);
}

// The sizes come from the display when the arrows are pressed, so a monitor plugged in later
// offers its own.
void AddResolutionRow(engine::GameObject* page, SettingsTabs* tabs) {
    // Both arrows call StepResolution and differ in the argument alone, "-1" or "1". The value
    // between them spans -50 to 250, which leaves 10 units to each arrow.
    AddRowLabel(page, "Resolution", "WINDOW SIZE", kResolutionY);
    AddButton(page, "ResolutionPrev", "<", {-105.0f, kResolutionY}, {90.0f, kRowHeight},
              ui::Theme::kButtonSecondary, tabs, kTabs + "StepResolution", {"-1"});
    tabs->resolutionText = ui::CreateText(page, "ResolutionValue", "1280x720",
                                          {100.0f, kResolutionY}, {300.0f, kRowHeight}, kFont);
    AddButton(page, "ResolutionNext", ">", {305.0f, kResolutionY}, {90.0f, kRowHeight},
              ui::Theme::kButtonSecondary, tabs, kTabs + "StepResolution", {"1"});
}

// Works like the window row: the index is the argument to SetGraphicsQuality and the place in
// qualityButtons, from 0 for low to 2 for high.
void AddQualityRow(engine::GameObject* page, SettingsTabs* tabs) {
    AddRowLabel(page, "Quality", "GRAPHICS", kQualityY);
    const char* labels[] = {"LOW", "MEDIUM", "HIGH"};
    const char* names[] = {"QualityLow", "QualityMedium", "QualityHigh"};
    for (int i = 0; i < 3; ++i)
        tabs->qualityButtons.push_back(AddButton(
            page, names[i], labels[i], {-105.0f + 205.0f * i, kQualityY}, {195.0f, kRowHeight},
            ui::Theme::kButtonSecondary, tabs, kTabs + "SetGraphicsQuality", {std::to_string(i)}));
}

// Places a caption and its toggle around x: the caption ends at x - 10 and the toggle starts at x
// + 10. The setter comes as a member pointer, so one function serves both switches and the
// compiler checks the name, which it cannot do for the buttons' text operations.
ui::Toggle* AddSwitch(engine::GameObject* page, const std::string& name, const std::string& text,
                      float x, float y, SettingsTabs* tabs, void (SettingsTabs::*apply)(bool)) {
    ui::CreateText(page, name + "Label", text, {x - 140.0f, y}, {260.0f, kRowHeight}, kFont);
    ui::Toggle* toggle = ui::CreateToggle(page, name, {x + 60.0f, y}, {100.0f, 46.0f});
    engine::Ref<SettingsTabs> target(tabs);
    toggle->onValueChanged.AddListener(tabs, [target, apply](bool on) {
        if (SettingsTabs* t = target.Get()) (t->*apply)(on);
    });
    return toggle;
}

}  // namespace

// A folder tab above the box; LayOutSettingsTabs spreads them once all are made. The tab's
// number is what ShowTab gets.
ui::Button* AddSettingsTab(engine::GameObject* settingsBox, SettingsTabs* tabs,
                           const std::string& name, const std::string& label, int tab) {
    // The new button is returned but not stored; the caller has to add it to tabButtons itself.
    return AddButton(settingsBox, name, label, {0.0f, 345.0f}, {210.0f, 70.0f},
                     ui::Theme::kButtonSecondary, tabs, kTabs + "ShowTab", {std::to_string(tab)});
}

// Meant to run once for a box, since each call adds another component, page and set of tabs.
void AddSettingsTabs(engine::GameObject* settingsBox) {
    auto* tabs = settingsBox->AddComponent<SettingsTabs>();
    // The tabs stand above the box, reaching 345 + 35 = 380 over its centre, so the rect is given
    // an overhang of 90 for them.
    if (auto* rect = settingsBox->GetComponent<ui::RectTransform>()) rect->fitOverhang.y = 90.0f;
    // The page covers y from -140 to 300: its top stops 10 short of the tabs, and its foot stays
    // 15 above the box's PRIVACY POLICY and CLOSE buttons, whose tops are at -155.
    engine::GameObject* page =
        ui::CreatePanel(settingsBox, "DisplayPage", {0.0f, 80.0f}, {900.0f, 440.0f}, kPageColor);
    ui::CreateText(page, "Title", "DISPLAY", {0.0f, 184.0f}, {700.0f, 56.0f}, 46.0f,
                   ui::Theme::kGold);
    AddModeRow(page, tabs);
    AddResolutionRow(page, tabs);
    AddQualityRow(page, tabs);
    AddFrameCapRow(page, tabs);
    AddUiScaleRow(page, tabs);
    tabs->vsyncToggle =
        AddSwitch(page, "VSync", "VSYNC", -250.0f, kSwitchY, tabs, &SettingsTabs::SetVsync);
    tabs->backgroundToggle = AddSwitch(page, "RunInBackground", "RUN WITHOUT FOCUS", 230.0f,
                                       kSwitchY, tabs, &SettingsTabs::SetRunInBackground);
    tabs->displayPage = page;
    const char* labels[] = {"AUDIO", "DISPLAY"};
    const char* names[] = {"AudioTab", "DisplayTab"};
    // Audio is tab 0 and display tab 1. Pushing them in that order makes the list index match the
    // number ShowTab receives.
    for (int i = 0; i < 2; ++i)
        tabs->tabButtons.push_back(AddSettingsTab(settingsBox, tabs, names[i], labels[i], i));
    // Hidden at the start, so the volume sliders under the page are what shows first.
    page->SetActive(false);
    AddControlsTab(settingsBox, tabs);
    AddAccessibilityTab(settingsBox, tabs);
    // Has to come after every tab is made: until then they lie on top of each other at x 0.
    LayOutSettingsTabs(tabs);
}

}  // namespace scenes
