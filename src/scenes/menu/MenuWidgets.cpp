/*
 * Supplies the building blocks the menu panels are made of: screens, dialogs, titles, buttons,
 * badges, coin counters, entrance tweens and tall-window places. The helpers create objects under
 * a given parent and return the part a caller goes on to fill, place or store. Buttons are tied to
 * operations by name, so this code needs no knowledge of the controller. The tall-window helpers
 * search upwards for a layout component, so a widget must already hang below one when they are
 * called.
 */
#include "scenes/menu/MenuWidgets.h"

#include <algorithm>

#include "menu/PortraitLayout.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/window/KeyShortcut.h"

namespace scenes::menu_ui {
namespace {

namespace ui = engine::ui;

constexpr float kPopSeconds = 0.35f;
constexpr float kSlideSeconds = 0.45f;

// Starts at the object itself and climbs through its parents, so the nearest layout wins. Gives
// null when there is none up to the root.
PortraitLayout* LayoutAbove(engine::GameObject* object) {
    for (engine::GameObject* o = object; o; o = o->parent())
        if (auto* layout = o->GetComponent<PortraitLayout>()) return layout;
    return nullptr;
}

}  // namespace

// Grows the object from nothing to full size; the OutBack easing overshoots a little before it
// settles. The tween is returned so that a caller can change it, for example to turn autoPlay off.
// A null object gives null back.
ui::Tween* AddPopIn(engine::GameObject* object, float delay) {
    if (!object) return nullptr;
    auto* tween = object->AddComponent<ui::Tween>();
    tween->property = ui::TweenProperty::Scale;
    tween->from = glm::vec3(0.0f);
    tween->to = glm::vec3(1.0f);
    tween->duration = kPopSeconds;
    tween->delay = delay;
    tween->ease = ui::Ease::OutBack;
    tween->autoPlay = true;
    return tween;
}

// The place the object has at the time of the call becomes the end of the slide, and offset is
// added to it for the start. Call this after placing the object, or it will slide to the old
// place. An object without a RectTransform counts as standing at zero.
ui::Tween* AddSlideIn(engine::GameObject* object, glm::vec2 offset, float delay) {
    if (!object) return nullptr;
    auto* rect = object->GetComponent<ui::RectTransform>();
    const glm::vec2 home = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    auto* tween = object->AddComponent<ui::Tween>();
    tween->property = ui::TweenProperty::AnchoredPosition;
    tween->from = glm::vec3(home + offset, 0.0f);
    tween->to = glm::vec3(home, 0.0f);
    tween->duration = kSlideSeconds;
    tween->delay = delay;
    tween->ease = ui::Ease::OutQuad;
    tween->autoPlay = true;
    return tween;
}

// Null members are skipped, so a caller may pass a widget that was not built. The holder must
// exist. The group stores objects, not their tweens.
ui::TweenGroup* AddGroup(engine::GameObject* holder, const std::string& name,
                         std::initializer_list<engine::GameObject*> members) {
    auto* group = holder->AddComponent<ui::TweenGroup>();
    group->groupName = name;
    for (engine::GameObject* member : members)
        if (member) group->members.push_back(member);
    return group;
}

engine::GameObject* AddScreen(engine::GameObject* parent, const std::string& name, bool on) {
    engine::GameObject* screen = parent->world().CreateObject(name, parent);
    screen->AddComponent<ui::RectTransform>()->Stretch();
    screen->SetActive(on);
    return screen;
}

// Makes two layers: a shade named after the dialog and, inside it, the box with the content. The
// box is returned, and the shade goes out through panel, which may be null. Hiding the shade hides
// the box too, so one switch serves the whole dialog.
engine::GameObject* AddDialog(engine::GameObject* parent, const std::string& name, glm::vec2 boxAt,
                              glm::vec2 boxSize, engine::GameObject** panel) {
    engine::GameObject* shade = ui::CreatePanel(parent, name, {}, {}, kShade);
    engine::GameObject* box = ui::CreatePanel(shade, "Box", boxAt, boxSize, ui::Theme::kPanelLight);
    if (auto* image = box->GetComponent<ui::Image>()) image->cornerRadius = ui::Theme::kCorner;
    AddPopIn(box);
    shade->SetActive(false);
    if (panel) *panel = shade;
    return box;
}

// The text's height follows the font at 1.3 times its size, so a title of 140 gets a height of
// 182.
ui::Text* AddTitle(engine::GameObject* parent, const std::string& text, glm::vec2 at, float size,
                   float width) {
    ui::Text* title =
        ui::CreateText(parent, "Title", text, at, {width, size * 1.3f}, size, ui::Theme::kGold);
    title->bold = true;
    title->outline = true;
    return title;
}

ui::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                      glm::vec2 at, glm::vec2 size, glm::vec4 color, engine::Component* target,
                      const std::string& operation, std::vector<std::string> args) {
    ui::Button* button = ui::CreateButton(parent, name, label, at, size, color);
    engine::BindOperation(button->onClick, target, operation, std::move(args));
    return button;
}

ui::Button* AddIconButton(engine::GameObject* parent, const std::string& name,
                          const std::string& label, const std::string& icon, glm::vec2 at,
                          glm::vec2 size, glm::vec4 color, engine::Component* target,
                          const std::string& operation) {
    ui::Button* button = AddButton(parent, name, label, at, size, color, target, operation);
    // For a button of 390 by 110 the icon is 68.2 wide and starts 22 from the left edge. The label
    // gets a width of 281.8 and is shifted right by 46.1, which leaves 10 between icon and label
    // and 8 at the right edge.
    const float side = size.y * 0.62f;
    ui::CreateImage(&button->gameObject(), "Icon", icon, {-size.x * 0.5f + side * 0.5f + 22.0f, 0},
                    {side, side}, ui::Theme::kText);
    if (auto* text = button->gameObject().Find("Text")) {
        if (auto* rect = text->GetComponent<ui::RectTransform>())
            rect->Place({side * 0.5f + 12.0f, 0.0f}, {size.x - side - 40.0f, size.y});
        // The font is only ever made smaller: at a height of 110 the limit is 37.4, and a label
        // already below that keeps its size.
        if (auto* label = text->GetComponent<ui::Text>())
            label->fontSize = std::min(label->fontSize, size.y * 0.34f);
    }
    return button;
}

// Esc then stands for a press of this button. A null button is ignored.
void MarkAsBack(ui::Button* button) {
    if (button) button->gameObject().AddComponent<engine::BackButton>();
}

engine::GameObject* AddBadge(engine::GameObject* parent, const std::string& name,
                             const std::string& text, glm::vec2 at, glm::vec2 size,
                             glm::vec4 color) {
    ui::Image* strip = ui::CreateImage(parent, name, "", at, size, color);
    // Half the height as radius rounds the ends of the strip fully.
    strip->cornerRadius = size.y * 0.5f;
    ui::Text* label = ui::CreateText(&strip->gameObject(), "Text", text, {}, size, size.y * 0.6f,
                                     ui::Theme::kText);
    label->bold = true;
    return &strip->gameObject();
}

// Returns the number, not the box around it; a caller that wants to move the whole counter takes
// the text's parent.
ui::Text* AddCoinCounter(engine::GameObject* parent, const std::string& name, glm::vec2 at) {
    engine::GameObject* holder =
        ui::CreatePanel(parent, name, at, {320.0f, 90.0f}, {0.0f, 0.0f, 0.0f, 0.45f});
    if (auto* image = holder->GetComponent<ui::Image>()) {
        image->cornerRadius = 45.0f;
        image->raycastTarget = false;
    }
    ui::CreateImage(holder, "Icon", "coin", {-110.0f, 0.0f}, {70.0f, 70.0f});
    ui::Text* value = ui::CreateText(holder, "Value", "0", {35.0f, 0.0f}, {210.0f, 80.0f}, 52.0f,
                                     ui::Theme::kGold);
    value->bold = true;
    return value;
}

// Records where the block goes in a tall window. It does nothing for a null block or when no
// layout is found above it, so a layout added later misses the block.
void InTallWindow(engine::GameObject* block, glm::vec2 at, float scale, glm::vec2 size) {
    if (PortraitLayout* layout = block ? LayoutAbove(block) : nullptr)
        layout->Add(*block, at, scale, size);
}

// The same for a piece inside a block: it gets a place but no scale or size of its own.
void PartInTallWindow(engine::GameObject* part, glm::vec2 at) {
    if (PortraitLayout* layout = part ? LayoutAbove(part) : nullptr) layout->AddPart(*part, at);
}

}  // namespace scenes::menu_ui
