// Automation of maze play: `solve-maze` plays the current maze level to its end point with
// nothing but the lion's movement axes, as a player with a stick would (MazePlaythrough);
// `solve-maze keys` plays the same way with the movement keys alone (real key events in a
// window), as a player at the keyboard does.
#include <memory>
#include <string>

#include "maze/LevelManager_MazeMode.h"
#include "maze/MazePlaythrough.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace {

using engine::ScriptCall;
using engine::ScriptResult;

constexpr float kSolveTimeout = 600.0f;  // seconds before solve-maze gives up on a level

ScriptResult SolveMaze(ScriptCall& call) {
    const bool byKeys = call.args.size() == 1 && call.args[0] == "keys";
    if (!call.args.empty() && !byKeys) return ScriptResult::Fail("usage: solve-maze [keys]");
    if (!LevelManager_MazeMode::instance)
        return ScriptResult::Fail("solve-maze: no maze level is being played");
    auto solver = std::make_shared<MazePlaythrough>(call.engine, byKeys);
    ScriptResult r;
    r.waitUntil = [solver] { return solver->Tick(); };
    r.timeoutSeconds = kSolveTimeout;
    r.timeoutMessage = "solve-maze: the maze was not solved";
    return r;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::ScriptCommands::Get().Register("solve-maze", "solve-maze [keys]", SolveMaze);
    return true;
}();

}  // namespace
