/*
 * Combines the settings of the enabled canvas groups on an object and its ancestors, walking the
 * parent chain anew on each call.
 */
#include "platform/ui/Canvas.h"

#include "platform/object/GameObject.h"

namespace engine::ui {
namespace {

// Starts at the object itself, so its own groups count. With no enabled group fn never runs and
// the callers return their starting value.
template <class Fn>
void ForEachGroupAbove(const GameObject& object, Fn&& fn) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->IsEnabled()) fn(*group);
}

}  // namespace

float GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Nested groups at 0.5 and 0.5 give 0.25.
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool GroupsInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { interactable &= g.interactable; });
    return interactable;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { blocks &= g.blocksRaycasts; });
    return blocks;
}

}  // namespace engine::ui
