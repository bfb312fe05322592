#include "platform/window/SentKeys.h"

#include "platform/engine/Engine.h"
#include "platform/window/GameWindow.h"
#include "platform/window/KeyMapping.h"
#include "platform/window/KeyShortcut.h"

namespace engine {

bool SendKey(Engine& engine, const std::string& key, bool down) {
    if (GameWindow* window = GameWindow::Open()) return window->QueueKey(key, down);
    Input& input = engine.input;
    const bool wasDown = input.GetKey(key);
    input.SetKey(key, down);
    if (down && !wasDown) {
        if (key == "escape")
            PressBackButton(engine.world);
        else
            PressKeyShortcut(engine.world, key);
    }
    const glm::vec2 axes = MovementFromKeys(input);
    input.SetAxis("Horizontal", axes.x);
    input.SetAxis("Vertical", axes.y);
    return true;
}

}  // namespace engine
