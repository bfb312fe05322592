#pragma once
// Commands of automation scripts. The runner has the basic ones; any layer may add its own
// (advertisement outcomes, moving the lion, killing an enemy) by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ScriptCall {
    Engine& engine;
    int line;
    std::vector<std::string> args;  // the words after the command, quotes removed
};

struct ScriptResult {
    bool ok = true;
    // On failure, the text after "script:LINE: " (for example "expected ... got ...").
    std::string message;
    // A command that takes time (a walk, a wait for an event) returns a condition: the runner
    // steps frames until it holds, and fails with timeoutMessage after timeoutSeconds of
    // real time.
    std::function<bool()> waitUntil;
    float timeoutSeconds = 30.0f;
    std::string timeoutMessage;
    // A waiting command that can fail before its timeout (a limit of game time) writes the
    // failure here from waitUntil; the run then fails with it.
    std::shared_ptr<std::string> failure;

    static ScriptResult Ok() { return {}; }
    static ScriptResult Fail(std::string message) {
        ScriptResult r;
        r.ok = false;
        r.message = std::move(message);
        return r;
    }
};

using ScriptCommand = std::function<ScriptResult(ScriptCall&)>;

class ScriptCommands {
  public:
    static ScriptCommands& Get();
    // usage is shown in errors, e.g. "kill NAME".
    void Register(const std::string& name, std::string usage, ScriptCommand command);
    const ScriptCommand* Find(const std::string& name) const;
    const std::string& Usage(const std::string& name) const;

  private:
    struct Entry {
        std::string usage;
        ScriptCommand command;
    };
    std::map<std::string, Entry> commands_;
};

}  // namespace engine
