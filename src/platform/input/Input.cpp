/*
 * Keeps held keys apart from the frame's presses and releases: SetKey records one only when the
 * held state really changes, so key repeats add nothing, and EndFrame leaves axes alone.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

void Input::SetKey(const std::string& key, bool down) {
    if (down) {
        if (held_.insert(key).second) down_.insert(key);
    } else if (held_.erase(key)) {
        up_.insert(key);
    }
}

float Input::GetAxis(const std::string& axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::SetAxis(const std::string& axis, float value) {
    axes_[axis] = std::clamp(value, -1.0f, 1.0f);
}

void Input::EndFrame() {
    down_.clear();
    up_.clear();
}

}  // namespace engine
