/*
 * Builds one back-to-front list of shown UI objects and answers presses by searching it from the
 * end. Canvases are gathered from the whole tree, sorted, then expanded into their objects. The
 * hit test filters that list by press settings and rectangle, and the object found leads up to its
 * nearest control. The list is rebuilt for each query, so it follows changes in the tree at the
 * cost of a full walk.
 */
#include "platform/ui/Hit.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace engine::ui {
namespace {

// Looks only at the object's own state; the tree walks stop at a hidden object, which leaves out
// everything below it.
bool Shown(const GameObject& object) {
    return object.activeSelf() && !object.IsDestroying();
}

void CollectCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    if (!Shown(object)) return;
    // A disabled canvas is not collected, but the search still goes below it and finds enabled
    // canvases there.
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled())
        out.push_back(canvas);
    for (const auto& child : object.children()) CollectCanvases(*child, out);
}

// The canvas's own objects, depth first; a canvas below it is drawn on its own.
void AppendCanvasTree(GameObject& object, bool isCanvasRoot, std::vector<GameObject*>& out) {
    if (!Shown(object)) return;
    // Enabled or not, a nested canvas ends this walk, so the objects of a disabled one appear
    // nowhere in the list.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
    out.push_back(&object);
    for (const auto& child : object.children()) AppendCanvasTree(*child, false, out);
}

bool HasControl(const GameObject& object) {
    return object.GetComponent<Button>() || object.GetComponent<Toggle>() ||
           object.GetComponent<Slider>();
}

bool HasRaycastGraphic(const GameObject& object) {
    for (const Graphic* g : object.GetComponents<Graphic>())
        if (g->raycastTarget && g->IsEnabled()) return true;
    return false;
}

}  // namespace

std::vector<GameObject*> DrawOrder(const World& world) {
    std::vector<Canvas*> canvases;
    for (const auto& root : world.roots()) CollectCanvases(*root, canvases);
    // The sort must be stable: canvases with equal sortOrder keep the tree order they were
    // collected in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<GameObject*> order;
    for (Canvas* canvas : canvases) AppendCanvasTree(canvas->gameObject(), true, order);
    return order;
}

bool TakesPresses(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // A control takes presses even without a raycast graphic, and also while it is disabled or not
    // interactable, so it still covers what lies behind it.
    if (!HasControl(object) && !HasRaycastGraphic(object)) return false;
    return GroupsBlockRaycasts(object);
}

GameObject* HitTest(const World& world, glm::vec2 point) {
    const std::vector<GameObject*> order = DrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!TakesPresses(**it)) continue;
        const Rect rect = WorldRectOf(**it);
        // Contains counts the edges, so without the Empty test a rectangle scaled to a point could
        // still be hit.
        if (!rect.Empty() && rect.Contains(point)) return *it;
    }
    return nullptr;
}

// The search starts at the object itself, so a hit on a button's label leads to the button. Null
// gives null, which lets ControlAt pass on a miss unchecked.
GameObject* ControlAbove(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (HasControl(*o)) return o;
    return nullptr;
}

GameObject* ControlAt(const World& world, glm::vec2 point) {
    return ControlAbove(HitTest(world, point));
}

}  // namespace engine::ui
