/*
 * Reads the live UI and scene into plain values the bot decides on: pressable buttons, task counts
 * and minimap marks. Each call that takes the world searches it afresh, and what is absent gives
 * an empty result. The results hold raw object pointers, so read them again rather than keep them
 * across frames.
 */
#include "app/AutoplayEyes.h"

#include <cctype>

#include "app/UiAccess.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"

namespace app {
namespace {

constexpr int kTaskRows = 4;

bool EndsWith(const std::string& text, const std::string& ending) {
    // The size test comes first because the subtraction would wrap round for a path shorter than
    // the ending.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::vector<SeenButton> ButtonsOnScreen(engine::World& world) {
    std::vector<SeenButton> seen;
    for (PressableButton& button : PressableButtons(world))
        if (engine::GameObject* object = world.FindByPath(button.path))
            seen.push_back({object, std::move(button.path), std::move(button.label)});
    return seen;
}

// The pointer returned leads into `buttons` and dies with that vector.
const SeenButton* FindButton(const std::vector<SeenButton>& buttons, const std::string& ending) {
    for (const SeenButton& button : buttons)
        if (EndsWith(button.path, ending)) return &button;
    return nullptr;
}

const SeenButton* FindLabel(const std::vector<SeenButton>& buttons, const std::string& label) {
    for (const SeenButton& button : buttons)
        if (button.label == label) return &button;
    return nullptr;
}

bool Shown(engine::World& world, const std::string& path) {
    engine::GameObject* object = world.FindByPath(path);
    return object && object->activeInHierarchy();
}

std::string ShownText(engine::World& world, const std::string& path) {
    engine::GameObject* label = world.FindByPath(path);
    return label && label->activeInHierarchy() ? LabelText(*label) : std::string();
}

std::optional<int> NumberIn(const std::string& label) {
    // Skips to the first digit, passing over a minus sign too, so "-3" gives 3. The cast is needed
    // because isdigit is undefined for negative char values, which bytes of non-ASCII text can be.
    size_t i = 0;
    while (i < label.size() && !std::isdigit(static_cast<unsigned char>(label[i]))) ++i;
    if (i == label.size()) return std::nullopt;
    int value = 0;
    for (; i < label.size() && std::isdigit(static_cast<unsigned char>(label[i])); ++i)
        value = value * 10 + (label[i] - '0');
    return value;
}

std::vector<TaskRow> ReadTaskRows(engine::World& world) {
    std::vector<TaskRow> rows;
    for (int i = 0; i < kTaskRows; ++i) {
        engine::GameObject* row = world.FindByPath("Canvas/TaskPanel/Row" + std::to_string(i));
        if (!row || !row->activeInHierarchy()) continue;
        engine::GameObject* icon = row->Find("Icon");
        engine::GameObject* achieved = row->Find("Achieved");
        engine::GameObject* required = row->Find("Target");
        auto* picture = icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
        // An incomplete row is left out, as a hidden one is, so an index in the result need not be
        // the row's number on the panel.
        if (!picture || !achieved || !required) continue;
        rows.push_back({picture->sprite, NumberIn(LabelText(*achieved)).value_or(0),
                        NumberIn(LabelText(*required)).value_or(0)});
    }
    return rows;
}

glm::vec3 OnMapRim(const glm::vec3& centre, const glm::vec3& point, float radius) {
    glm::vec3 offset = point - centre;
    // Distance is measured on the ground. With radius 10 and the centre at the origin, (30, 5, 40)
    // is 50 away and lands at (6, 0, 8): a point moved to the rim takes the centre's height, one
    // inside keeps its own.
    offset.y = 0.0f;
    const float distance = glm::length(offset);
    if (distance <= radius || distance < 1e-4f) return point;
    return centre + offset * (radius / distance);
}

std::optional<MinimapView> ReadMinimap(engine::World& world) {
    auto* map = world.FindObjectOfType<engine::ui::Minimap>();
    engine::GameObject* lion = map ? map->center.Get() : nullptr;
    if (!lion) return std::nullopt;
    MinimapView view;
    view.lion = lion;
    view.centre = lion->transform().position();
    for (auto* marker : world.FindObjectsOfType<engine::ui::MinimapMarker>()) {
        engine::GameObject& owner = marker->gameObject();
        // A marker on the lion itself would otherwise become a mark at distance zero.
        if (&owner == lion) continue;
        view.marks.push_back({OnMapRim(view.centre, owner.transform().position(), map->worldRadius),
                              marker->icon, &owner});
    }
    return view;
}

}  // namespace app
