/*
 * Hands a PortraitLayout the places of a screen's controls in a tall window. The path form of
 * Place looks its object up and passes it to the pointer form, while PlaceTogether works out a
 * place for each member of a group. Missing paths are logged; null pointers are skipped silently.
 */
#include "scenes/TallWindowLayout.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace scenes::tall_window {

PortraitLayout& LayoutOf(engine::GameObject& canvas) {
    if (auto* layout = canvas.GetComponent<PortraitLayout>()) return *layout;
    return *canvas.AddComponent<PortraitLayout>();
}

void Place(PortraitLayout& layout, engine::GameObject& root, std::string_view path, glm::vec2 at,
           float scale, glm::vec2 size) {
    engine::GameObject* object = root.Find(path);
    if (!object) {
        engine::LogInfo("tall window: no {} under {}; it keeps its wide place", path, root.name);
        return;
    }
    Place(layout, object, at, scale, size);
}

void Place(PortraitLayout& layout, engine::GameObject* object, glm::vec2 at, float scale,
           glm::vec2 size) {
    if (object) layout.Add(*object, at, scale, size);
}

void PlaceTogether(PortraitLayout& layout, const std::vector<engine::GameObject*>& objects,
                   glm::vec2 from, glm::vec2 to, float scale) {
    for (engine::GameObject* object : objects) {
        auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) continue;
        // With from (100, 0), to (0, 200) and scale 2, an object at (130, 10) goes to (60, 220).
        layout.Add(*object, to + (rect->anchoredPosition - from) * scale, scale);
    }
}

}  // namespace scenes::tall_window
