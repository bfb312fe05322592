// The automation command `sequences`: every timed sequence that is waiting, for debugging a
// screen that seems stuck.
#include <cstdio>
#include <iostream>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

// Only the "game" and "real" clocks have seconds to show, such as "1.50 s"; other clocks get "-".
std::string Line(const Scheduler::Waiting& w) {
    std::string left = "-";
    if (w.clock == "game" || w.clock == "real") {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f s", w.secondsLeft);
        left = buffer;
    }
    return "  " + w.owner + " | " + w.name + " | " + w.clock + " | " + left;
}

ScriptResult Sequences(ScriptCall& call) {
    // The command takes no arguments; a stray word fails the call instead of being ignored.
    if (!call.args.empty())
        return ScriptResult::Fail("usage: " + ScriptCommands::Get().Usage("sequences"));
    const auto waiting = call.engine.scheduler.WaitingSequences();
    std::cout << "sequences: " << waiting.size() << " waiting (owner | name | clock | left)\n";
    for (const auto& w : waiting) std::cout << Line(w) << '\n';
    std::cout.flush();
    return ScriptResult::Ok();
}

// The constant exists for its initialiser, which registers the command while the program's statics
// are set up. Get() creates the table on demand, so the order between files does not matter.
[[maybe_unused]] const bool kRegistered = [] {
    ScriptCommands::Get().Register("sequences", "sequences", Sequences);
    return true;
}();

}  // namespace
}  // namespace engine
