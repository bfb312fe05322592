// The settings panel's CONTROLS tab: its folder tab beside the others, and a page laid over the
// volume sliders with the bindings, two columns of five a page, under the message line and
// "reset to defaults", with the camera's speed, invert Y and the page switch at the bottom.
#include <string>

#include "core/ControlBindings.h"
#include "menu/ControlsTab.h"
#include "menu/SettingsTabs.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using menu_ui::AddButton;

// Joined with a method name to form the operation string for AddButton; the strings must follow
// any renaming in ControlsTab.
const std::string kOp = "ControlsTab.";
constexpr int kRowsPerColumn = 5;
constexpr int kRowsPerPage = 2 * kRowsPerColumn;
constexpr float kFont = 26.0f;
// The x of each column, from which the label, key and pad offsets are measured. The key buttons
// land at -160 and 277, the pad buttons at -50 and 387.
constexpr float kColumnX[] = {-225.0f, 212.0f};
// The fifth row of a column is at 85 - 4 * 52 = -123, which stays above the camera row at -180. A
// sixth row would be at -175 and run into it.
constexpr float kFirstRowY = 85.0f;
constexpr float kRowStep = 52.0f;
constexpr glm::vec2 kButtonSize{120.0f, 46.0f};
constexpr glm::vec2 kPadSize{96.0f, 46.0f};
constexpr float kKeyX = 65.0f;  // from the column's x
constexpr float kPadX = 175.0f;
// The box's own colour as it shows over the menu, opaque, so the page hides the sliders.
constexpr glm::vec4 kPageColor{0.21f, 0.16f, 0.105f, 1.0f};
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

void AddRow(engine::GameObject* page, ControlsTab* tab, int row, int slot) {
    const controls::Control& control = controls::Table()[static_cast<size_t>(row)];
    const float x = kColumnX[slot / kRowsPerColumn];
    const float y = kFirstRowY - kRowStep * static_cast<float>(slot % kRowsPerColumn);
    const std::string name = control.action;
    ui::Text* label = ui::CreateText(page, name + "Label", control.label, {x - 105.0f, y},
                                     {200.0f, 46.0f}, kFont);
    label->alignment = ui::TextAlign::Left;
    // Both buttons pass the table index, not the slot, so a binding on a later page still refers
    // to the right control.
    const std::string index = std::to_string(row);
    // Rows are added in table order across the pages, so keyButtons[row] and padButtons[row]
    // belong to the control at that index. The captions are blank when the buttons are made.
    tab->keyButtons.push_back(AddButton(page, name + "Key", "", {x + kKeyX, y}, kButtonSize,
                                        ui::Theme::kButtonSecondary, tab, kOp + "ListenForKey",
                                        {index}));
    tab->padButtons.push_back(AddButton(page, name + "Pad", "", {x + kPadX, y}, kPadSize,
                                        ui::Theme::kButtonSecondary, tab, kOp + "ListenForPad",
                                        {index}));
}

// Splits the table into pages of ten. With 23 controls the pages start at 0, 10 and 20, and the
// last holds three rows. An empty table gives no page at all.
void AddPages(engine::GameObject* page, ControlsTab* tab) {
    const int rows = static_cast<int>(controls::Table().size());
    for (int first = 0; first < rows; first += kRowsPerPage) {
        const int number = first / kRowsPerPage + 1;
        engine::GameObject* rowsPage = ui::CreatePanel(page, "Keys" + std::to_string(number),
                                                       {0.0f, 0.0f}, {900.0f, 440.0f}, kClear);
        // This clear panel is as large as the whole tab page, so it must let clicks through to
        // what lies under it, such as the reset button.
        if (auto* face = rowsPage->GetComponent<ui::Image>()) face->raycastTarget = false;
        // Both columns get headings, even on a last page with five rows or fewer, where the second
        // column is empty.
        for (size_t column = 0; column < std::size(kColumnX); ++column) {
            ui::CreateText(rowsPage, "KeyHeading" + std::to_string(column), "KEY",
                           {kColumnX[column] + kKeyX, 135.0f}, kButtonSize, 22.0f,
                           ui::Theme::kGold);
            ui::CreateText(rowsPage, "PadHeading" + std::to_string(column), "PAD",
                           {kColumnX[column] + kPadX, 135.0f}, kPadSize, 22.0f, ui::Theme::kGold);
        }
        // Subtracting first turns the table index into the slot on this page.
        for (int row = first; row < rows && row < first + kRowsPerPage; ++row)
            AddRow(rowsPage, tab, row, row - first);
        tab->pages.push_back(rowsPage);
    }
}

// The slider gets its range, then its default without a notification, and then its listener, so
// building the row does not call SetSensitivity.
void AddCameraRow(engine::GameObject* page, ControlsTab* tab) {
    constexpr float y = -180.0f;
    ui::CreateText(page, "SensitivityLabel", "CAMERA SPEED", {-345.0f, y}, {200.0f, 50.0f}, kFont);
    ui::Slider* slider = ui::CreateSlider(page, "Sensitivity", {-150.0f, y}, {170.0f, 40.0f});
    slider->minValue = controls::kSensitivityMin;
    slider->maxValue = controls::kSensitivityMax;
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(controls::kSensitivityDefault);
    slider->fillColor = ui::Theme::kButton;
    // Both listeners below copy this Ref and do nothing if the tab no longer resolves.
    engine::Ref<ControlsTab> target(tab);
    slider->onValueChanged.AddListener(tab, [target](float v) {
        if (ControlsTab* t = target.Get()) t->SetSensitivity(v);
    });
    tab->sensitivitySlider = slider;
    tab->sensitivityText =
        ui::CreateText(page, "SensitivityValue", "30", {-30.0f, y}, {60.0f, 50.0f}, kFont);
    ui::CreateText(page, "InvertYLabel", "INVERT Y", {75.0f, y}, {130.0f, 50.0f}, kFont);
    ui::Toggle* invert = ui::CreateToggle(page, "InvertY", {180.0f, y}, {90.0f, 44.0f});
    invert->onValueChanged.AddListener(tab, [target](bool on) {
        if (ControlsTab* t = target.Get()) t->SetInvertY(on);
    });
    tab->invertYToggle = invert;
    ui::Button* more = AddButton(page, "NextPage", "", {350.0f, y}, {170.0f, 54.0f},
                                 ui::Theme::kButtonSecondary, tab, kOp + "NextPage");
    // The button's own label serves as the page text, which is why the button is made with a blank
    // caption.
    tab->pageText = more->gameObject().GetComponentInChildren<ui::Text>(true);
}

}  // namespace

// The folder tabs in the order of their numbers, spread across the top of the box.
void LayOutSettingsTabs(SettingsTabs* tabs) {
    // Centres the row around x 0. Four tabs 222 apart land at -333, -111, 111 and 333. The
    // positions are worked out afresh from the list's size, so this can be called again after
    // another tab is added.
    constexpr float kWidth = 210.0f, kGap = 12.0f;
    const float count = static_cast<float>(tabs->tabButtons.size());
    for (size_t i = 0; i < tabs->tabButtons.size(); ++i)
        if (ui::Button* button = tabs->tabButtons[i].Get())
            if (auto* rect = button->gameObject().GetComponent<ui::RectTransform>())
                rect->Place(
                    {(static_cast<float>(i) - (count - 1.0f) * 0.5f) * (kWidth + kGap), 345.0f},
                    {kWidth, 70.0f});
}

// Adds the component first, since the buttons and rows need it as their target. The page rows are
// built before the camera row.
void AddControlsTab(engine::GameObject* settingsBox, SettingsTabs* tabs) {
    engine::GameObject* page =
        ui::CreatePanel(settingsBox, "ControlsPage", {0.0f, 80.0f}, {900.0f, 440.0f}, kPageColor);
    auto* tab = page->AddComponent<ControlsTab>();
    AddButton(page, "ResetToDefaults", "RESET TO DEFAULTS", {-285.0f, 185.0f}, {300.0f, 54.0f},
              ui::Theme::kButtonSecondary, tab, kOp + "ResetToDefaults");
    tab->messageText = ui::CreateText(page, "Message", "", {155.0f, 185.0f}, {560.0f, 54.0f}, kFont,
                                      ui::Theme::kGold);
    AddPages(page, tab);
    AddCameraRow(page, tab);
    tabs->controlsPage = page;
    // The button goes to the end of the list, while its argument is the fixed number kControls.
    // The two agree only if the list holds exactly that many entries before this call. It is made
    // at no particular position because LayOutSettingsTabs places it next.
    tabs->tabButtons.push_back(AddButton(
        settingsBox, "ControlsTab", "CONTROLS", {}, {210.0f, 70.0f}, ui::Theme::kButtonSecondary,
        tabs, "SettingsTabs.ShowTab", {std::to_string(SettingsTabs::kControls)}));
    LayOutSettingsTabs(tabs);
    // Hidden to begin with, because the opaque page would cover the sliders.
    page->SetActive(false);
}

}  // namespace scenes
