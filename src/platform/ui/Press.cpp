// Pressing controls as a player would: through the hit test, with the reason when a press
// would not reach its target.
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Hit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace engine::ui {
namespace {

PressCheck No(std::string why) {
    return {false, std::move(why)};
}

bool OnScreen(glm::vec2 p) {
    return ScreenArea().Contains(p);
}

// Includes the canvas groups, which Button::CanBeClicked leaves to its callers.
bool ToggleUsable(const Toggle& toggle) {
    return toggle.interactable && toggle.IsActiveAndEnabled() &&
           GroupsInteractable(toggle.gameObject());
}

}  // namespace

// Checks run from the object's own state to its place on screen to what lies on top. The first
// failure is the one reported, so a button both disabled and covered says "disabled".
PressCheck CheckPress(const World& world, GameObject& object) {
    Button* button = object.GetComponent<Button>();
    // A button wins over a toggle on the same object, in the same order as Press and ClickAt.
    Toggle* toggle = button ? nullptr : object.GetComponent<Toggle>();
    if (!button && !toggle) return No("no button");
    if (!object.activeInHierarchy()) return No("inactive");
    const Component& control = button ? static_cast<Component&>(*button) : *toggle;
    if (!control.IsEnabled()) return No("disabled");
    const bool interactable = button ? button->interactable : toggle->interactable;
    if (!interactable || !GroupsInteractable(object)) return No("not interactable");
    const Rect rect = WorldRectOf(object);
    // Tested before the centre is used, since an empty rectangle still has a centre that may lie
    // on screen.
    if (rect.Empty()) return No("scaled to nothing");
    const glm::vec2 centre = rect.center();
    if (!OnScreen(centre)) return No("outside the screen");
    // Must precede the hit test, which skips such an object and would put the blame on whatever
    // lies behind it.
    if (!TakesPresses(object)) return No("takes no presses");
    GameObject* hit = HitTest(world, centre);
    // The object takes presses and its rectangle holds the centre, so finding nothing means it is
    // not in the draw order.
    if (!hit) return No("not on a canvas");
    // A hit on a child without a control, such as a label, climbs to this object and passes; a
    // child with its own control counts as cover.
    if (ControlAbove(hit) != &object) return No("covered by " + hit->Path());
    return {true, ""};
}

PressCheck Press(World& world, GameObject& object) {
    PressCheck check = CheckPress(world, object);
    if (!check.pressable) return check;
    if (Button* button = object.GetComponent<Button>())
        button->Click();
    else if (Toggle* toggle = object.GetComponent<Toggle>())
        toggle->SetIsOn(!toggle->isOn());
    // The result was taken before the click, so it does not reflect what the handlers changed.
    return check;
}

GameObject* ClickAt(World& world, glm::vec2 point) {
    GameObject* target = ControlAt(world, point);
    // Groups are checked here for whichever control was hit, because CanBeClicked does not look at
    // them.
    if (!target || !GroupsInteractable(*target)) return nullptr;
    if (Button* button = target->GetComponent<Button>()) {
        if (!button->CanBeClicked()) return nullptr;
        button->Click();
        return target;
    }
    if (Toggle* toggle = target->GetComponent<Toggle>()) {
        if (!ToggleUsable(*toggle)) return nullptr;
        toggle->SetIsOn(!toggle->isOn());
        return target;
    }
    // DragSliderTo makes the slider's own usability checks, and a refusal comes back as null.
    if (Slider* slider = target->GetComponent<Slider>())
        return DragSliderTo(world, *slider, point) ? target : nullptr;
    return nullptr;
}

bool DragSliderTo(World& /*world*/, Slider& slider, glm::vec2 point) {
    if (!slider.interactable || !slider.IsActiveAndEnabled() ||
        !GroupsInteractable(slider.gameObject()))
        return false;
    const Rect rect = WorldRectOf(slider.gameObject());
    const float width = rect.size().x;
    // With min.x 100 and width 200, x 150 gives 0.25. A point past an edge gives a value outside
    // 0..1, passed on unclamped; zero width gives 0 instead of a division by zero.
    slider.SetNormalizedValue(width > 0.0f ? (point.x - rect.min.x) / width : 0.0f);
    return true;
}

}  // namespace engine::ui
