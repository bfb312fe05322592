#include "platform/window/KeyShortcut.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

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
        if (check.pressable && ui::Press(world, object).pressable) return &object;
        if (firstRefusal.empty()) firstRefusal = object.Path() + " (" + check.why + ")";
    }
    if (!firstRefusal.empty()) LogDebug("{}: nothing pressed, {}", what, firstRefusal);
    return nullptr;
}

}  // namespace

GameObject* PressKeyShortcut(World& world, const std::string& key) {
    return PressTopmost(
        world,
        [&](GameObject& object) {
            auto* shortcut = object.GetComponent<KeyShortcut>();
            return shortcut && shortcut->IsEnabled() && shortcut->key == key;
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
    if (key == "left shift" || key == "right shift") return "SHIFT";
    if (key == "return") return "ENTER";
    std::string label = key;
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}

void KeyHint::LookUpBindings(const GameObject* button) {
    if (button == lookedAt_ && (!button || button->componentsVersion() == lookedAtVersion_)) return;
    lookedAt_ = button;
    lookedAtVersion_ = button ? button->componentsVersion() : 0;
    shortcut_ = button ? button->GetComponent<KeyShortcut>() : nullptr;
    back_ = button && button->GetComponent<BackButton>();
}

void KeyHint::Refresh() {
    LookUpBindings(gameObject().parent());
    // The binding as it stands; its label is made only when it changed.
    const KeyShortcut* shortcut = shortcut_.Get();
    const std::string* bound = shortcut && shortcut->IsEnabled() ? &shortcut->key : nullptr;
    const bool back = !bound && back_;
    static const std::string kEscape = "escape", kNone;
    const std::string& raw = bound ? *bound : back ? kEscape : kNone;
    if (!first_ && raw == shownBinding_) return;
    first_ = false;
    shownBinding_ = raw;
    const std::string key = raw.empty() ? std::string() : KeyLabel(raw);
    if (auto* label = gameObject().GetComponentInChildren<ui::Text>(true)) label->SetText(key);
    if (auto* face = gameObject().GetComponent<ui::Image>()) face->SetEnabled(!key.empty());
}

GameObject* AddKeyHint(GameObject& button, float fontSize) {
    if (GameObject* existing = button.Find("KeyHint")) return existing;
    const auto* rect = button.GetComponent<ui::RectTransform>();
    const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(100.0f);
    const glm::vec2 badge{std::max(fontSize * 1.9f, 40.0f), fontSize * 1.45f};
    // Astride the top-left corner, clear of the button's own label.
    const glm::vec2 at = glm::vec2(-size.x, size.y) * 0.5f + glm::vec2(badge.x, -badge.y) * 0.3f;
    GameObject* hint = ui::CreatePanel(&button, "KeyHint", at, badge, ui::Theme::kPanel);
    if (!hint) return nullptr;
    if (auto* face = hint->GetComponent<ui::Image>()) face->raycastTarget = false;
    ui::Text* label =
        ui::CreateText(hint, "Text", "", {0.0f, 0.0f}, badge, fontSize, ui::Theme::kText);
    if (label) label->bold = true;
    hint->AddComponent<KeyHint>()->Refresh();
    return hint;
}

}  // namespace engine
