/*
 * Marks the door open and plays the tween of each of its bars forward.
 */
#include "maze/GateAnim.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Tween.h"

void GateAnim::Awake() {
    instance = this;
}

void GateAnim::DoorBarAnim() {
    // Set before the bars move, so isOpen() is true while they are still lifting, even if a bar
    // has no tween.
    open_ = true;
    for (const auto& bar : DoorBars) {
        auto* tween = bar ? bar->GetComponent<engine::ui::Tween>() : nullptr;
        if (tween)
            tween->PlayForward();
        else
            engine::LogWarn("maze door {}: a bar without its animation", gameObject().name);
    }
}

SAVANNA_REGISTER(GateAnim) {
    r.SAVANNA_OP(DoorBarAnim);
}
