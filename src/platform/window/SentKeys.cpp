/*
 * Plays a key by name, queued on the open window or, without one, applied directly to Input.
 */
#include "platform/window/SentKeys.h"

#include "platform/engine/Engine.h"
#include "platform/window/GameWindow.h"
#include "platform/window/KeyMapping.h"
#include "platform/window/KeyShortcut.h"

namespace engine {

bool SendKey(Engine& engine, const std::string& key, bool down) {
    if (GameWindow* window = GameWindow::Open()) return window->QueueKey(key, down);
    Input& input = engine.input;
    if (down) input.bindings.lastDevice = InputDevice::Keyboard;
    // A key taken by a rebind is neither held nor pressed.
    if (down && input.bindings.Offer(key, false)) return true;  // a rebind heard it
    // Read before SetKey, so repeating a held key presses its button only once.
    const bool wasDown = input.GetKey(key);
    input.SetKey(key, down);
    if (down && !wasDown) PressBoundButton(engine.world, input.bindings, key);
    // Releases recompute the axes too, or movement would continue.
    const glm::vec2 axes = MovementFromKeys(input);
    input.SetAxis("Horizontal", axes.x);
    input.SetAxis("Vertical", axes.y);
    return true;
}

}  // namespace engine
