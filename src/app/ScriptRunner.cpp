#include "app/ScriptRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace app {

bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file,
                                               std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "script: cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), error);
}

std::optional<ScriptRunner> ScriptRunner::FromText(const std::string& text, std::string& error) {
    ScriptRunner runner;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::vector<std::string> words;
        const auto first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') continue;
        if (!SplitWords(raw, words)) {
            error = "script:" + std::to_string(number) + ": unclosed quote";
            return std::nullopt;
        }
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
        if (!waitingFor_()) {
            if (engine.time.realtimeSinceStartup() <= waitDeadline_) return true;
            Fail(waitLine_, waitTimeoutMessage_);
            return false;
        }
        waitingFor_ = nullptr;
    }
    while (next_ < lines_.size()) {
        const ScriptLine& line = lines_[next_++];
        if (line.command == "quit") break;
        engine::ScriptCall call{engine, line.number, line.args};
        engine::ScriptResult result = (*engine::ScriptCommands::Get().Find(line.command))(call);
        if (!result.ok) {
            Fail(line.number, result.message);
            return false;
        }
        if (result.waitUntil && !result.waitUntil()) {
            waitingFor_ = std::move(result.waitUntil);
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
