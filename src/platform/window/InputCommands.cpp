// Automation commands that act as the player's hands: a tap on the screen and a key press,
// through the same paths as the mouse and the keyboard (in a window, real SDL events).
#include <charconv>
#include <string>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/window/GameWindow.h"
#include "platform/window/InputRouter.h"
#include "platform/window/SentKeys.h"

namespace engine {
namespace {

bool ParseFloat(const std::string& text, float& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Done once the engine has run one more frame.
std::function<bool()> AfterOneFrame(Engine& engine, std::function<void()> then = nullptr) {
    const long start = static_cast<long>(engine.time.frameCount());
    return [&engine, start, then] {
        if (static_cast<long>(engine.time.frameCount()) <= start) return false;
        if (then) then();
        return true;
    };
}

ScriptResult Click(ScriptCall& call) {
    glm::vec2 point;
    if (call.args.size() != 2 || !ParseFloat(call.args[0], point.x) ||
        !ParseFloat(call.args[1], point.y))
        return ScriptResult::Fail("usage: " + ScriptCommands::Get().Usage("click"));
    ScriptResult result;
    if (GameWindow* window = GameWindow::Open()) {
        window->QueueClick(point);
        result.waitUntil = AfterOneFrame(call.engine);
        result.timeoutSeconds = 5.0f;
        result.timeoutMessage = "the click was never handled";
    } else {
        TapAt(call.engine.world, point);
    }
    return result;
}

ScriptResult PressKey(ScriptCall& call) {
    if (call.args.size() != 1)
        return ScriptResult::Fail("usage: " + ScriptCommands::Get().Usage("press-key"));
    const std::string key = call.args[0];
    Engine& engine = call.engine;
    if (!SendKey(engine, key, true)) return ScriptResult::Fail("press-key: no key named " + key);
    // Held for one frame, so GetKeyDown sees it, then let go.
    ScriptResult result;
    result.waitUntil = AfterOneFrame(engine, [&engine, key] { SendKey(engine, key, false); });
    result.timeoutSeconds = 5.0f;
    result.timeoutMessage = "no frame ran after the key press";
    return result;
}

ScriptResult WindowSize(ScriptCall& call) {
    int size[2] = {0, 0};
    for (size_t i = 0; i < 2 && call.args.size() == 2; ++i) {
        const std::string& text = call.args[i];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size[i]);
        if (error != std::errc() || end != text.data() + text.size()) size[i] = 0;
    }
    if (size[0] < 64 || size[1] < 64 || size[0] > 8192 || size[1] > 8192)
        return ScriptResult::Fail("usage: " + ScriptCommands::Get().Usage("window-size"));
    ScriptResult result;
    if (GameWindow* window = GameWindow::Open()) {
        window->Resize(size[0], size[1]);
        result.waitUntil = AfterOneFrame(call.engine);
        result.timeoutSeconds = 5.0f;
        result.timeoutMessage = "no frame ran after the resize";
    }
    return result;  // headless there is no window to size
}

[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = ScriptCommands::Get();
    commands.Register("click", "click X Y", Click);
    commands.Register("press-key", "press-key NAME", PressKey);
    commands.Register("window-size", "window-size WIDTH HEIGHT", WindowSize);
    return true;
}();

}  // namespace
}  // namespace engine
