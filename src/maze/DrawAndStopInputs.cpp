/*
 * Routes the "guide" action and the registered GuideToggle operation to one toggle, which reads
 * the line's own `stopped` flag and so keeps no state here.
 */
#include "maze/DrawAndStopInputs.h"

#include "maze/NavmeshPathDraw.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

void DrawAndStopInputs::Update() {
    if (engine::input().GetActionDown("guide")) GuideToggle();
}

void DrawAndStopInputs::GuideToggle() {
    NavmeshPathDraw* draw = navmeshDraw.Get();
    if (!draw) return;
    if (draw->stopped)
        draw->Draw();
    else
        draw->Stop();
}

SAVANNA_REGISTER(DrawAndStopInputs) {
    r.SAVANNA_OP(GuideToggle);
}
