/*
 * Presses on-screen buttons for keys, world clicks and the pause key, and keeps the key badges up
 * to date. The press functions differ in the test they hand to PressTopmost, which does the search
 * and the press. A KeyHint reads its parent button on each Refresh: LookUpBindings finds the
 * components, Refresh decides whether the label is stale, Label picks the text and FitWidth sizes
 * the badge.
 */
#include "platform/window/KeyShortcut.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Hit.h"
#include "platform/ui/UiBuilder.h"

namespace engine {
namespace {

// Walks from the top of the UI down and presses the first bound button a finger could
// reach; a bound button under an open panel is skipped, not pressed through it.
GameObject* PressTopmost(World& world, const std::function<bool(GameObject&)>& bound,
                         const std::string& what) {
    std::vector<GameObject*> order = ui::DrawOrder(world);
    std::string firstRefusal;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& object = **it;
        if (!bound(object)) continue;
        const ui::PressCheck check = ui::CheckPress(world, object);
        // Press can still refuse after the check has passed; the walk then goes on to the next
        // bound button.
        if (check.pressable && ui::Press(world, object).pressable) return &object;
        // Only the topmost refusal is kept for the log. When no object was bound at all, nothing
        // is logged.
        if (firstRefusal.empty()) firstRefusal = object.Path() + " (" + check.why + ")";
    }
    if (!firstRefusal.empty()) LogDebug("{}: nothing pressed, {}", what, firstRefusal);
    return nullptr;
}

// Functions returning a reference need an empty string that outlives the call; a temporary would
// dangle.
const std::string kNoKey;
const std::string kPause = "pause";

const InputBindings* Bindings() {
    Engine* engine = Engine::Current();
    return engine ? &engine->input.bindings : nullptr;
}

}  // namespace

const std::string& KeyShortcut::BoundKey() const {
    // With both set, the action wins and the fixed key is ignored, even if the action has no key.
    if (action.empty()) return key;
    const InputBindings* bindings = Bindings();
    return bindings ? bindings->KeyOf(action) : kNoKey;
}

const std::string& KeyShortcut::BoundAction() const {
    if (!action.empty()) return action;
    const InputBindings* bindings = Bindings();
    // The reverse lookup lets a button with a fixed key still show the pad button of the action on
    // that key.
    return bindings ? bindings->ActionOfKey(key) : kNoKey;
}

GameObject* PressBoundButton(World& world, const InputBindings& bindings, const std::string& key) {
    // Testing the action instead of "escape" makes a rebind move the back key too. The pause key
    // never goes on to the shortcuts, even when no back button could be pressed.
    if (bindings.ActionOfKey(key) == kPause) return PressBackButton(world);
    return PressKeyShortcut(world, key);
}

GameObject* PressKeyShortcut(World& world, const std::string& key) {
    return PressTopmost(
        world,
        [&](GameObject& object) {
            auto* shortcut = object.GetComponent<KeyShortcut>();
            // Without the empty check, an empty key would match every shortcut that has no key
            // bound.
            return shortcut && shortcut->IsEnabled() && !key.empty() && shortcut->BoundKey() == key;
        },
        "key " + key);
}

GameObject* PressWorldClickShortcut(World& world) {
    return PressTopmost(
        world,
        [](GameObject& object) {
            auto* shortcut = object.GetComponent<KeyShortcut>();
            return shortcut && shortcut->IsEnabled() && shortcut->worldClick;
        },
        "world click");
}

GameObject* PressBackButton(World& world) {
    return PressTopmost(
        world,
        [](GameObject& object) {
            auto* back = object.GetComponent<BackButton>();
            return back && back->IsEnabled();
        },
        "back");
}

std::string KeyLabel(const std::string& key) {
    if (key == "escape") return "ESC";
    // Both Shift keys read the same on a badge, though their names are still matched separately.
    if (key == "left shift" || key == "right shift") return "SHIFT";
    if (key == "return") return "ENTER";
    std::string label = key;
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}

void KeyHint::LookUpBindings(const GameObject* button) {
    // This runs on each Refresh, so the component lookups are skipped while the parent and its
    // components stay the same. lookedAt_ is only compared, never dereferenced.
    if (button == lookedAt_ && (!button || button->componentsVersion() == lookedAtVersion_)) return;
    lookedAt_ = button;
    lookedAtVersion_ = button ? button->componentsVersion() : 0;
    shortcut_ = button ? button->GetComponent<KeyShortcut>() : nullptr;
    back_ = button && button->GetComponent<BackButton>();
}

void KeyHint::Refresh() {
    LookUpBindings(gameObject().parent());
    // The label is made again only when the binding, the device or the shortcut changed.
    const InputBindings* bindings = Bindings();
    const std::uint64_t version = bindings ? bindings->version() : 0;
    const InputDevice device = bindings ? bindings->lastDevice : InputDevice::Keyboard;
    const KeyShortcut* shortcut = shortcut_.Get();
    const bool on = shortcut && shortcut->IsEnabled();
    // A disabled shortcut counts as none: its key reads as empty and the badge's own action stands
    // in, so the comparison below can notice the switch.
    const std::string& key = on ? shortcut->key : kNoKey;
    const std::string& action = on ? shortcut->action : this->action;
    // first_ forces the first write, since the initial values could happen to equal the current
    // state and leave the label unwritten.
    if (!first_ && version == shownVersion_ && device == shownDevice_ && key == shownKey_ &&
        action == shownAction_)
        return;
    first_ = false;
    shownVersion_ = version;
    shownDevice_ = device;
    shownKey_ = key;
    shownAction_ = action;
    const std::string text = Label();
    if (auto* label = gameObject().GetComponentInChildren<ui::Text>(true)) {
        label->SetText(text);
        FitWidth(text, label->fontSize);
    }
    // With no label the background is switched off too, so no blank badge is left; a later label
    // turns it on again.
    if (auto* face = gameObject().GetComponent<ui::Image>()) face->SetEnabled(!text.empty());
}

// A long name ("TRIANGLE", "RIGHT CTRL") widens the badge to the right, its left edge kept,
// so it stays readable instead of shrinking to nothing.
void KeyHint::FitWidth(const std::string& text, float fontSize) {
    auto* rect = gameObject().GetComponent<ui::RectTransform>();
    if (!rect) return;
    // The original size and position are taken once, before the first change. Later calls measure
    // from them, so repeated widening does not add up.
    if (baseWidth_ <= 0.0f) {
        baseWidth_ = rect->sizeDelta.x;
        baseX_ = rect->anchoredPosition.x;
    }
    // Up to 1.6 times as wide: past that the label shrinks, so the badge leaves the
    // button's other corner (a use count) alone.
    constexpr float kWidest = 1.6f;
    // An estimate from the character count. At font size 24 with a base width of 45.6, "F" wants
    // 30 and stays at 45.6, "ESC" gets its 61.2, and "TRIANGLE" wants 139.2 but stops at 72.96.
    const float wanted = fontSize * (0.65f * static_cast<float>(text.size()) + 0.6f);
    const float width = std::clamp(wanted, baseWidth_, baseWidth_ * kWidest);
    rect->sizeDelta.x = width;
    // Half the growth goes into the position to hold the left edge: widening from 45.6 to 61.2
    // moves it 7.8 to the right.
    rect->anchoredPosition.x = baseX_ + (width - baseWidth_) * 0.5f;
    if (GameObject* child = gameObject().Find("Text"))
        if (auto* labelRect = child->GetComponent<ui::RectTransform>())
            labelRect->sizeDelta.x = width;
}

// The pad's button when a pad was last played and the action has one, else the key.
std::string KeyHint::Label() const {
    const KeyShortcut* shortcut = shortcut_.Get();
    const bool bound = shortcut && shortcut->IsEnabled();
    if (!bound && action.empty() && !back_) return "";
    const InputBindings* bindings = Bindings();
    // The pause action is reached only for a back button, as the early return above has ruled out
    // the rest.
    const std::string& shown = bound ? shortcut->BoundAction() : !action.empty() ? action : kPause;
    if (bindings && bindings->lastDevice != InputDevice::Keyboard &&
        !bindings->PadOf(shown).empty())
        return PadButtonLabel(bindings->PadOf(shown), bindings->lastDevice);
    // A shortcut is asked for its key directly: a fixed key may belong to no action, and a lookup
    // by action would lose it.
    const std::string& key =
        bound ? shortcut->BoundKey() : (bindings ? bindings->KeyOf(shown) : kNoKey);
    return key.empty() ? "" : KeyLabel(key);
}

GameObject* AddKeyHint(GameObject& button, float fontSize) {
    // An existing badge comes back unchanged, so a different fontSize on a second call has no
    // effect.
    if (GameObject* existing = button.Find("KeyHint")) return existing;
    const auto* rect = button.GetComponent<ui::RectTransform>();
    const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(100.0f);
    // The default font size of 24 gives 45.6 by 34.8; the minimum width of 40 takes over below a
    // size of about 21.
    const glm::vec2 badge{std::max(fontSize * 1.9f, 40.0f), fontSize * 1.45f};
    // Astride the top-left corner, clear of the button's own label.
    const glm::vec2 at = glm::vec2(-size.x, size.y) * 0.5f + glm::vec2(badge.x, -badge.y) * 0.3f;
    GameObject* hint = ui::CreatePanel(&button, "KeyHint", at, badge, ui::Theme::kPanel);
    if (!hint) return nullptr;
    // The badge overlaps the button and must not take the hits meant for it.
    if (auto* face = hint->GetComponent<ui::Image>()) face->raycastTarget = false;
    ui::Text* label =
        ui::CreateText(hint, "Text", "", {0.0f, 0.0f}, badge, fontSize, ui::Theme::kText);
    if (label) label->bold = true;
    // Refreshing here fills in the label without waiting for the first Update.
    hint->AddComponent<KeyHint>()->Refresh();
    return hint;
}

}  // namespace engine
