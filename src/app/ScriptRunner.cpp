/*
 * Turns a script into numbered lines of command and arguments, then runs them between the game's
 * frames. FromText checks the quotes and command names of the whole text first, so a mistake there
 * stops the script before its first command. BetweenFrames runs line after line until a command
 * has to wait; it then keeps the condition and deadline and returns true so that frames can pass.
 * Later calls test that condition before moving on. False means the run is over, by failure,
 * `quit` or the last line.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "platform/automation/ScriptCommands.h"
#include "platform/data/FileRead.h"
#include "platform/engine/Engine.h"

namespace app {

bool IsScriptSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A word that opens with a quote runs to the next quote and may hold spaces or be empty: `say "a
// b" c` gives `say`, `a b` and `c`. There are no escapes, and a quote inside a bare word is an
// ordinary character.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsScriptSpace(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !IsScriptSpace(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file,
                                               std::string& error) {
    std::string text, why;
    if (!engine::ReadTextFile(file, engine::kMaxScriptBytes, text, why)) {
        error = "script: " + why;
        return std::nullopt;
    }
    return FromText(text, error);
}

std::optional<ScriptRunner> ScriptRunner::FromText(const std::string& text, std::string& error) {
    ScriptRunner runner;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Blank and comment lines, by the same rule of white space as the words.
        const auto first = std::find_if_not(raw.begin(), raw.end(), IsScriptSpace);
        if (first == raw.end() || *first == '#') continue;
        std::vector<std::string> words;
        if (!SplitWords(raw, words)) {
            error = "script:" + std::to_string(number) + ": unclosed quote";
            return std::nullopt;
        }
        // The line has a character that isn't white space, so there is at least one word and
        // front() is valid.
        ScriptLine line{number, words.front(), {words.begin() + 1, words.end()}};
        if (line.command != "quit" && !engine::ScriptCommands::Get().Find(line.command)) {
            error = "script:" + std::to_string(number) + ": unknown command: " + line.command;
            return std::nullopt;
        }
        runner.lines_.push_back(std::move(line));
    }
    return runner;
}

void ScriptRunner::Fail(int line, const std::string& message) {
    failed_ = true;
    done_ = true;
    failure_ = "script:" + std::to_string(line) + ": " + message;
    std::cerr << failure_ << std::endl;
}

bool ScriptRunner::BetweenFrames(engine::Engine& engine) {
    if (done_) return false;
    if (waitingFor_) {
        const bool finished = waitingFor_();
        // Read after the condition has run, since that call may be what sets the failure; a
        // failure outranks a finished wait.
        if (waitFailure_ && !waitFailure_->empty()) {
            Fail(waitLine_, *waitFailure_);
            return false;
        }
        if (!finished) {
            if (engine.time.realtimeSinceStartup() <= waitDeadline_) return true;
            Fail(waitLine_, waitTimeoutMessage_);
            return false;
        }
        waitingFor_ = nullptr;
        waitFailure_ = nullptr;
    }
    while (next_ < lines_.size()) {
        const ScriptLine& line = lines_[next_++];
        lineReached_ = line.number;
        if (line.command == "quit") break;
        engine::ScriptCall call{engine, line.number, line.args};
        engine::ScriptResult result = (*engine::ScriptCommands::Get().Find(line.command))(call);
        if (!result.ok) {
            Fail(line.number, result.message);
            return false;
        }
        // Tested at once, so a wait that is already over lets the next line run in the same call.
        const bool waits = result.waitUntil && !result.waitUntil();
        if (result.failure && !result.failure->empty()) {
            Fail(line.number, *result.failure);
            return false;
        }
        if (waits) {
            waitingFor_ = std::move(result.waitUntil);
            waitFailure_ = std::move(result.failure);
            // Counted in real seconds: a wait begun at 10 with a timeout of 5 fails when it is
            // found unfinished after 15.
            waitDeadline_ = engine.time.realtimeSinceStartup() + result.timeoutSeconds;
            waitTimeoutMessage_ = result.timeoutMessage.empty()
                                      ? line.command + " did not finish in time"
                                      : result.timeoutMessage;
            waitLine_ = line.number;
            return true;
        }
    }
    done_ = true;  // the end of the script ends the run as quit would
    return false;
}

}  // namespace app
