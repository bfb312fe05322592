#include "platform/window/KeyShortcut.h"

#include <functional>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Hit.h"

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

}  // namespace engine
