/*
 * Turns a quality level into concrete renderer settings, starting from the struct's defaults and
 * lowering them for the two lesser levels.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>

namespace engine::render {

RenderQuality RenderQuality::ForLevel(int level) {
    RenderQuality q;
    q.level = std::clamp(level, kLow, kHigh);
    switch (q.level) {
        case kLow:
            q.shadowMapSize = 0;
            q.shadowFilter = 1;
            q.grassShadows = false;
            q.drawDistance = 120.0f;
            q.grassRadius = 26.0f;
            q.grassCell = 2.2f;
            q.renderScale = 0.5f;
            break;
        case kMedium:
            q.shadowMapSize = 1024;
            q.shadowFilter = 1;
            q.grassShadows = false;
            q.drawDistance = 160.0f;
            q.grassRadius = 34.0f;
            q.grassCell = 1.8f;
            q.renderScale = 0.75f;
            break;
        // Only high gets here, since the level was clamped. It keeps the defaults declared in the
        // struct, so changing those changes the high level.
        default:
            break;
    }
    return q;
}

}  // namespace engine::render
