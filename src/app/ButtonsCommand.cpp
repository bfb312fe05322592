// `buttons`: what a player could press right now, one "PATH<TAB>LABEL" line each.
#include <iostream>

#include "app/UiAccess.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

engine::ScriptResult Buttons(engine::ScriptCall& call) {
    if (!call.args.empty()) return engine::ScriptResult::Fail("usage: buttons");
    for (const PressableButton& button : PressableButtons(call.engine.world))
        std::cout << button.path << '\t' << button.label << '\n';
    std::cout << std::flush;
    return engine::ScriptResult::Ok();
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::ScriptCommands::Get().Register("buttons", "buttons", Buttons);
    return true;
}();

}  // namespace
}  // namespace app
