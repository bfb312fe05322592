#pragma once
// The four full-window transition looks, from 0 (clear) to 1 (covered).
#include <glm/glm.hpp>

#include "platform/render/UiPainter.h"
#include "platform/ui/Effects.h"

namespace engine::render {

void DrawTransition(UiPainter& painter, ui::TransitionProfile profile, float progress,
                    glm::vec2 windowPixels, float alpha);

}  // namespace engine::render
