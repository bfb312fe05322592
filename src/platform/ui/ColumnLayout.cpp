/*
 * Stacks children by overwriting their anchors, pivot and position on each pass, then sets the
 * object's own height from the final offset.
 */
#include "platform/ui/ColumnLayout.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void ColumnLayout::Apply() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    // Children are placed from the object's top edge, whatever its pivot.
    float y = -padding;
    bool any = false;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        // Added before each placed child but the first, so skipped children leave no gap.
        if (any) y -= spacing;
        any = true;
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        rect->anchoredPosition = {0.0f, y};
        y -= rect->sizeDelta.y;
    }
    // y is negative here: two rows 40 tall with padding 10 and spacing 8 end at -98, so the height
    // is 98 + 10 = 108.
    own->sizeDelta.y = -y + padding;
}

}  // namespace engine::ui
