#pragma once
// Runs an automation script between frames: one command a line, `#` comments.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

// The white space of scripts: space, tab, carriage return, line and form feed, vertical tab.
bool IsScriptSpace(char c);
// Splits a line into words; a word in double quotes may hold spaces. False on an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words);

class ScriptRunner {
  public:
    // Reads and checks the whole script; on a bad script, error holds "script:LINE: ...".
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ScriptRunner> FromText(const std::string& text, std::string& error);

    // Runs commands until one needs frames to pass. False when the run should end (the
    // script is done, said quit, or failed).
    bool BetweenFrames(engine::Engine& engine);

    bool failed() const { return failed_; }
    // 0 when every expectation held, 1 when one failed.
    int ExitCode() const { return failed_ ? 1 : 0; }
    const std::string& failure() const { return failure_; }
    // The line of the command running now (or last run); 0 before the first.
    int lineReached() const { return lineReached_; }
    bool finished() const { return done_; }

  private:
    void Fail(int line, const std::string& message);

    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string failure_;
    // A command that is still taking time.
    std::function<bool()> waitingFor_;
    std::shared_ptr<std::string> waitFailure_;
    double waitDeadline_ = 0.0;
    std::string waitTimeoutMessage_;
    int waitLine_ = 0;
    int lineReached_ = 0;
};

}  // namespace app
