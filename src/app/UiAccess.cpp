/*
 * Reads labels and presses buttons for automation, leaving it to engine::ui to decide whether a
 * press lands. PressPath acts and passes the reason on; PressableButtons only asks, through
 * CheckPress, for each button or toggle in drawing order.
 */
#include "app/UiAccess.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace app {

std::string LabelText(engine::GameObject& object) {
    // Labels of switched-off parts count too: a check may read a hidden panel's text.
    const auto* label = object.GetComponentInChildren<engine::ui::Text>(true);
    return label ? label->text : std::string();
}

bool PressPath(engine::World& world, const std::string& path, std::string& why) {
    engine::GameObject* object = world.FindByPath(path);
    if (!object) {
        why = "no object at that path";
        return false;
    }
    const engine::ui::PressCheck check = engine::ui::Press(world, *object);
    // Written on success too, so whatever the caller had in why is replaced either way.
    why = check.why;
    return check.pressable;
}

std::vector<PressableButton> PressableButtons(engine::World& world) {
    std::vector<PressableButton> buttons;
    for (engine::GameObject* object : engine::ui::DrawOrder(world)) {
        // Only objects with neither component are skipped; one with both is still listed once.
        if (!object->GetComponent<engine::ui::Button>() &&
            !object->GetComponent<engine::ui::Toggle>())
            continue;
        if (engine::ui::CheckPress(world, *object).pressable)
            buttons.push_back({object->Path(), LabelText(*object)});
    }
    return buttons;
}

}  // namespace app
