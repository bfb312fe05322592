/*
 * Builds ready-to-use UI objects in code. The helpers that take a parent go through CreatePlaced,
 * which makes the child and sets its rectangle, and then add and configure the components for
 * their kind. A null parent therefore stops each of them before anything is created. They return
 * the component the caller will most likely adjust, or the object itself for canvases and panels.
 */
#include "platform/ui/UiBuilder.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace engine::ui {
namespace {

constexpr float kLabelShare = 0.45f;  // a button label's height against the button's

// A placed child of parent with a RectTransform; nullptr without a parent.
GameObject* CreatePlaced(GameObject* parent, const std::string& name, glm::vec2 position,
                         glm::vec2 size) {
    if (!parent) {
        LogError("UI: '{}' needs a parent object", name);
        return nullptr;
    }
    GameObject* object = parent->world().CreateObject(name, parent);
    auto* rt = object->AddComponent<RectTransform>();
    // A size of exactly zero asks for the whole parent, and position is then ignored.
    if (size == glm::vec2(0.0f))
        rt->Stretch();
    else
        rt->Place(position, size);
    return object;
}

// Weighs the channels by how bright the eye finds them, green most, and ignores alpha. White gives
// 1 and gets dark text; pure red gives about 0.21 and gets light text.
bool IsBright(glm::vec4 color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.55f;
}

}  // namespace

GameObject* CreateCanvas(World& world, const std::string& name, int sortOrder) {
    GameObject* object = world.CreateObject(name);
    object->AddComponent<RectTransform>()->Stretch();
    object->AddComponent<Canvas>()->sortOrder = sortOrder;
    return object;
}

GameObject* CreatePanel(GameObject* parent, const std::string& name, glm::vec2 position,
                        glm::vec2 size, glm::vec4 color) {
    GameObject* object = CreatePlaced(parent, name, position, size);
    if (!object) return nullptr;
    auto* image = object->AddComponent<Image>();
    image->color = color;
    // A panel that fills its parent has square corners, as rounded ones would show what lies
    // behind at the edges.
    image->cornerRadius = size == glm::vec2(0.0f) ? 0.0f : Theme::kCorner;
    return object;
}

Text* CreateText(GameObject* parent, const std::string& name, const std::string& text,
                 glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 color) {
    GameObject* object = CreatePlaced(parent, name, position, size);
    if (!object) return nullptr;
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                     glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    GameObject* object = CreatePlaced(parent, name, position, size);
    if (!object) return nullptr;
    auto* face = object->AddComponent<Image>();
    face->color = color;
    face->cornerRadius = Theme::kCorner;
    face->raycastTarget = true;
    auto* button = object->AddComponent<Button>();
    // A button 60 high gets a label of 27; one 30 high would get 13.5 and is raised to 16, and one
    // 120 high would get 54 and is held at 48.
    const float fontSize = std::clamp(size.y * kLabelShare, 16.0f, 48.0f);
    // The zero size makes the label fill the button. Text switches its raycastTarget off, so the
    // face stays the target for presses. The parent exists here, so the result cannot be nullptr.
    Text* text = CreateText(object, "Text", label, {0.0f, 0.0f}, {0.0f, 0.0f}, fontSize,
                            IsBright(color) ? Theme::kTextDark : Theme::kText);
    text->bold = true;
    return button;
}

Image* CreateImage(GameObject* parent, const std::string& name, const std::string& sprite,
                   glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    GameObject* object = CreatePlaced(parent, name, position, size);
    if (!object) return nullptr;
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Slider* CreateSlider(GameObject* parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, float value) {
    GameObject* object = CreatePlaced(parent, name, position, size);
    if (!object) return nullptr;
    auto* track = object->AddComponent<Image>();
    track->color = Theme::kPanelLight;
    // Half the height gives fully round ends: a track 24 high has a radius of 12.
    track->cornerRadius = size.y * 0.5f;
    track->raycastTarget = true;
    auto* slider = object->AddComponent<Slider>();
    slider->fillColor = Theme::kButton;
    // Cleaned against the slider's default range of 0 to 1, so 5 is stored as 1. A caller who
    // wants 0 to 10 must set maxValue first and then set the value again.
    slider->SetValueWithoutNotify(value);
    return slider;
}

Toggle* CreateToggle(GameObject* parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, bool on) {
    GameObject* object = CreatePlaced(parent, name, position, size);
    if (!object) return nullptr;
    auto* box = object->AddComponent<Image>();
    box->color = Theme::kPanelLight;
    // A quarter of the shorter side, so an 80 by 40 box has a radius of 10.
    box->cornerRadius = std::min(size.x, size.y) * 0.25f;
    box->raycastTarget = true;
    auto* toggle = object->AddComponent<Toggle>();
    // Sets the starting state without raising an event, since nothing has been switched yet.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

}  // namespace engine::ui
