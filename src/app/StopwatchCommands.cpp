// A stopwatch on the game clock for scripts: "stopwatch" starts it, "expect-stopwatch-below
// SECONDS" checks how much game time has gone by since (across scene loads; paused time does
// not count).
#include <optional>
#include <sstream>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

namespace app {
namespace {

using engine::ScriptCall;
using engine::ScriptResult;

std::optional<double> gStartedAt;

ScriptResult Stopwatch(ScriptCall& call) {
    if (!call.args.empty()) return ScriptResult::Fail("usage: stopwatch");
    gStartedAt = call.engine.time.time();
    return ScriptResult::Ok();
}

ScriptResult ExpectStopwatchBelow(ScriptCall& call) {
    float limit = 0.0f;
    if (call.args.size() != 1 || !engine::detail::ParseArg(call.args[0], limit))
        return ScriptResult::Fail("usage: expect-stopwatch-below SECONDS");
    if (!gStartedAt) return ScriptResult::Fail("expect-stopwatch-below: no stopwatch started");
    const double gone = call.engine.time.time() - *gStartedAt;
    if (gone < limit) return ScriptResult::Ok();
    std::ostringstream why;
    why << "expected under " << limit << " s of game time, the stopwatch reads " << gone << " s";
    return ScriptResult::Fail(why.str());
}

[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = engine::ScriptCommands::Get();
    commands.Register("stopwatch", "stopwatch", Stopwatch);
    commands.Register("expect-stopwatch-below", "expect-stopwatch-below SECONDS",
                      ExpectStopwatchBelow);
    return true;
}();

}  // namespace
}  // namespace app
