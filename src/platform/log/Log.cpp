/*
 * Passes a line to the installed sink, then to stderr if it reaches the level. One mutex covers
 * the sink, the level and the printing, so lines from several threads do not mix; a sink must not
 * log or call the setters itself, as that would lock the mutex twice.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

LogLevel InitialLevel() {
    const char* env = std::getenv("SAVANNA_LOG");
    if (env && std::strcmp(env, "debug") == 0) return LogLevel::Debug;
    if (env && std::strcmp(env, "warn") == 0) return LogLevel::Warn;
    return LogLevel::Info;
}

struct LogState {
    std::mutex mutex;
    LogSink sink;
    LogLevel level = InitialLevel();
};

// Made on first use, so other files' static initialisers can log too.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void LogLine(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The sink also gets lines below the level.
    if (s.sink) s.sink(level, line);
    if (level < s.level) return;
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "savanna: %s: %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
}

LogSink SetLogSink(LogSink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

void SetLogLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.level = level;
}

}  // namespace engine
