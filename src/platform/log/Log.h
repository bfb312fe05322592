#pragma once
// The engine's log: one line per message on stderr, with a hook tests use to read them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

void LogLine(LogLevel level, std::string_view line);

// Receives every line in addition to stderr; returns the previous sink. Tests install one
// to check that a fault was reported.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);
// Lines below this level are dropped (Info by default; SAVANNA_LOG=debug shows everything).
void SetLogLevel(LogLevel level);

template <class... A>
void LogDebug(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogInfo(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogWarn(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine
