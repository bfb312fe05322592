#pragma once
// Collects the engine's log lines while alive, so a test can check what was reported.
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace test {

class LogCapture {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Warnings and errors: what a player or a developer would be told about.
    std::vector<Line> Problems() const {
        std::vector<Line> problems;
        for (const Line& line : lines_)
            if (line.level >= engine::LogLevel::Warn) problems.push_back(line);
        return problems;
    }

  private:
    engine::LogSink previous_;
    std::vector<Line> lines_;
};

}  // namespace test
