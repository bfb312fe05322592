#pragma once
// Input state of the current frame: touches, keys, the pointer and named axes. The window
// layer and automation scripts write it; the game reads it.
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/input/InputBindings.h"

namespace engine {

class Input {
  public:
    // Fingers on the screen (the mouse counts as one while its button is held).
    int touchCount() const { return touchCount_; }
    void SetTouchCount(int count) { touchCount_ = count < 0 ? 0 : count; }

    // Keys by lower-case name ("w", "space", "left shift", "escape", "f11").
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    void SetKey(const std::string& key, bool down);

    // An action by the key bound to it (a pad button plays its action's key).
    bool GetAction(const std::string& action) const { return GetKey(bindings.KeyOf(action)); }
    bool GetActionDown(const std::string& action) const {
        return GetKeyDown(bindings.KeyOf(action));
    }
    InputBindings bindings;

    // Named axes in -1..1: "Horizontal", "Vertical" (movement), "Mouse X", "Mouse Y" (camera).
    float GetAxis(const std::string& axis) const;
    void SetAxis(const std::string& axis, float value);

    // The pointer in UI reference coordinates (1920x1080, origin bottom left).
    glm::vec2 pointerPosition{0.0f};
    bool pointerHeld = false;
    // How far a camera drag (a press on the world, or the right button) moved this frame, in
    // window pixels, y up. The window writes it before each tick.
    glm::vec2 lookDrag{0.0f};

    // Clears what happened this frame (key downs and ups); held keys stay.
    void EndFrame();

  private:
    int touchCount_ = 0;
    std::set<std::string> held_, down_, up_;
    std::map<std::string, float> axes_;
};

}  // namespace engine
