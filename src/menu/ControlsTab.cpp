/*
 * Lets the player rebind keys and pad buttons and set the camera's speed and inversion. Listen
 * marks a row and puts the shared input bindings into listening; Update later collects what was
 * heard and passes it to Heard, which binds and saves it or says why not. ShowValues redraws the
 * rows from the bindings, and Update calls it again when their version or the last used device
 * changes.
 */
#include "menu/ControlsTab.h"

#include <cmath>
#include <string>

#include "core/ControlBindings.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/window/KeyMapping.h"
#include "platform/window/KeyShortcut.h"

namespace {

engine::InputBindings& Bindings() {
    return engine::input().bindings;
}

void SetLabel(const engine::Ref<engine::ui::Button>& button, const std::string& text) {
    if (auto* b = button.Get())
        if (auto* label = b->gameObject().GetComponentInChildren<engine::ui::Text>(true))
            label->SetText(text);
}

// Null for a row outside the table, including the -1 that stands for no row listening.
const controls::Control* RowAt(int row) {
    const auto& table = controls::Table();
    return row >= 0 && static_cast<size_t>(row) < table.size() ? &table[static_cast<size_t>(row)]
                                                               : nullptr;
}

std::string LabelOf(const std::string& action) {
    for (const controls::Control& c : controls::Table())
        if (action == c.action) return c.label;
    // An action without a row in the table is shown by its own name.
    return action;
}

}  // namespace

void ControlsTab::OnEnable() {
    ShowPage(page_);
    ShowValues();
}

void ControlsTab::Update() {
    // Taken before the version check: Heard ends in ShowValues, which notes the new version, so a
    // fresh binding is not drawn twice.
    if (auto heard = Bindings().TakeHeard()) Heard(*heard);
    const engine::InputBindings& b = Bindings();
    if (b.version() != shownVersion_ || b.lastDevice != shownDevice_) ShowValues();
}

// A listen left open would eat the next key of a play.
void ControlsTab::OnDisable() {
    if (listeningRow_ >= 0) Bindings().StopListening();
    listeningRow_ = -1;
}

void ControlsTab::ShowPage(int page) {
    // Without pages the upper limit of the clamp would be -1, below its lower one.
    if (pages.empty()) return;
    page_ = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
    for (size_t i = 0; i < pages.size(); ++i)
        engine::SetActive(pages[i], static_cast<int>(i) == page_);
    if (auto* text = pageText.Get())
        text->SetText("PAGE " + std::to_string(page_ + 1) + " / " + std::to_string(pages.size()));
}

void ControlsTab::NextPage() {
    menu::ButtonSound();
    // Wraps round: on the last of three pages, (2 + 1) % 3 gives page 0.
    ShowPage(pages.empty() ? 0 : (page_ + 1) % static_cast<int>(pages.size()));
}

void ControlsTab::ListenForKey(int row) {
    Listen(row, false);
}

void ControlsTab::ListenForPad(int row) {
    Listen(row, true);
}

// The row is checked against the table but also indexes the button lists, so these need an entry
// for every action.
void ControlsTab::Listen(int row, bool pad) {
    const controls::Control* control = RowAt(row);
    if (!control) {
        engine::LogWarn("controls tab: no action in row {}", row);
        return;
    }
    menu::ButtonSound();
    ShowValues();  // a listen of another row ends
    listeningRow_ = row;
    Bindings().Listen(pad);
    SetLabel(pad ? padButtons[static_cast<size_t>(row)] : keyButtons[static_cast<size_t>(row)],
             "...");
    Say(std::string(pad ? "PRESS A PAD BUTTON FOR " : "PRESS A KEY FOR ") + control->label);
}

// The heard key or button is bound unless the menus keep it or another action holds it.
void ControlsTab::Heard(const engine::InputBindings::Heard& heard) {
    const controls::Control* control = RowAt(listeningRow_);
    // Cleared first, so that ShowValues below redraws this row too instead of leaving its "..." in
    // place.
    listeningRow_ = -1;
    // An empty name means nothing usable was heard; the prompt goes and the old binding stays.
    if (!control || heard.name.empty()) {
        Say("");
        ShowValues();
        return;
    }
    const std::string shown =
        heard.pad ? engine::PadButtonLabel(heard.name, PadFamily()) : engine::KeyLabel(heard.name);
    // The order matters: BindKey and BindPad do the binding themselves, so a key that must be
    // refused may not get that far. They return the action that already holds the name, or an
    // empty string once it is bound. Pad buttons skip the two key checks.
    std::string refusal;
    if (!heard.pad && !engine::IsKeyName(heard.name))
        refusal = "THAT KEY CANNOT BE BOUND";
    else if (!heard.pad && controls::IsReservedKey(heard.name))
        refusal = shown + " IS KEPT FOR THE MENUS";
    else if (std::string holder = heard.pad ? Bindings().BindPad(control->action, heard.name)
                                            : Bindings().BindKey(control->action, heard.name);
             !holder.empty())
        refusal = shown + " IS ALREADY BOUND TO " + LabelOf(holder);
    if (refusal.empty()) {
        controls::SaveBindings(Bindings(), engine::prefs());
        Say(std::string(control->label) + ": " + shown);
    } else {
        Say(refusal);
    }
    ShowValues();
}

void ControlsTab::ResetToDefaults() {
    menu::ButtonSound();
    // Ends a running listen, so that the next key is not bound over the defaults and no row is
    // skipped in the redraw.
    OnDisable();
    Bindings().ResetToDefaults();
    controls::SaveBindings(Bindings(), engine::prefs());
    Say("EVERY CONTROL IS BACK TO ITS DEFAULT");
    ShowValues();
}

void ControlsTab::SetSensitivity(float value) {
    // Rounded first, then limited, so the stored speed is a whole number unless a limit itself is
    // not.
    const float speed =
        std::clamp(std::round(value), controls::kSensitivityMin, controls::kSensitivityMax);
    engine::prefs().SetFloat(controls::kSensitivityKey, speed);
    engine::prefs().Save();
    ShowValues();
}

void ControlsTab::SetInvertY(bool on) {
    engine::prefs().SetInt(controls::kInvertYKey, on ? 1 : 0);
    engine::prefs().Save();
}

void ControlsTab::Say(const std::string& message) {
    if (auto* text = messageText.Get()) text->SetText(message);
}

// Pads are named as the last one played; before any, Xbox-style.
engine::InputDevice ControlsTab::PadFamily() const {
    return Bindings().lastDevice == engine::InputDevice::PlayStationPad
               ? engine::InputDevice::PlayStationPad
               : engine::InputDevice::XboxPad;
}

void ControlsTab::ShowValues() {
    const engine::InputBindings& b = Bindings();
    // Noted here, so Update stays quiet until the bindings or the device change again.
    shownVersion_ = b.version();
    shownDevice_ = b.lastDevice;
    const auto& table = controls::Table();
    for (size_t i = 0; i < table.size(); ++i) {
        // The listening row keeps its "..." when a redraw comes in the middle, for example because
        // the last used device changed.
        if (static_cast<int>(i) == listeningRow_) continue;
        const std::string& key = b.KeyOf(table[i].action);
        const std::string& pad = b.PadOf(table[i].action);
        if (i < keyButtons.size())
            SetLabel(keyButtons[i], key.empty() ? "-" : engine::KeyLabel(key));
        if (i < padButtons.size())
            SetLabel(padButtons[i], pad.empty() ? "-" : engine::PadButtonLabel(pad, PadFamily()));
    }
    const float speed = controls::SavedSensitivity(engine::prefs());
    // Set without notifying, so that showing the saved speed does not count as a change by the
    // player and save it again.
    if (auto* slider = sensitivitySlider.Get()) slider->SetValueWithoutNotify(speed);
    if (auto* text = sensitivityText.Get()) text->SetText(std::to_string(std::lround(speed)));
    if (auto* toggle = invertYToggle.Get())
        toggle->SetIsOnWithoutNotify(controls::SavedInvertY(engine::prefs()));
}

SAVANNA_REGISTER(ControlsTab) {
    r.SAVANNA_OP(ShowPage)
        .SAVANNA_OP(NextPage)
        .SAVANNA_OP(ListenForKey)
        .SAVANNA_OP(ListenForPad)
        .SAVANNA_OP(ResetToDefaults)
        .SAVANNA_OP(SetSensitivity)
        .SAVANNA_OP(SetInvertY);
}
