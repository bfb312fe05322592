// "last-device keyboard|xbox|playstation" makes the prompts name that device's keys or buttons,
// as its first press would (a real pad cannot be plugged into a script).
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

using engine::ScriptCall;
using engine::ScriptResult;

ScriptResult LastDevice(ScriptCall& call) {
    const std::string which = call.args.size() == 1 ? call.args[0] : "";
    engine::InputBindings& bindings = call.engine.input.bindings;
    if (which == "keyboard")
        bindings.lastDevice = engine::InputDevice::Keyboard;
    else if (which == "xbox")
        bindings.lastDevice = engine::InputDevice::XboxPad;
    else if (which == "playstation")
        bindings.lastDevice = engine::InputDevice::PlayStationPad;
    else
        return ScriptResult::Fail("usage: last-device keyboard|xbox|playstation");
    return ScriptResult::Ok();
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::ScriptCommands::Get().Register("last-device", "last-device keyboard|xbox|playstation",
                                           LastDevice);
    return true;
}();

}  // namespace
}  // namespace app
