// Automation commands that act as the player's hands: a tap on the screen and a key press,
// through the same paths as the mouse and the keyboard (in a window, real SDL events).
#include <charconv>
#include <string>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/window/GameWindow.h"
#include "platform/window/InputRouter.h"
#include "platform/window/KeyShortcut.h"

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
    engine.input.SetKey(key, true);
    if (key == "escape")
        PressBackButton(engine.world);
    else
        PressKeyShortcut(engine.world, key);
    // Held for one frame, so GetKeyDown sees it, then let go.
    ScriptResult result;
    result.waitUntil = AfterOneFrame(engine, [&engine, key] { engine.input.SetKey(key, false); });
    result.timeoutSeconds = 5.0f;
    result.timeoutMessage = "no frame ran after the key press";
    return result;
}

[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = ScriptCommands::Get();
    commands.Register("click", "click X Y", Click);
    commands.Register("press-key", "press-key NAME", PressKey);
    return true;
}();

}  // namespace
}  // namespace engine
