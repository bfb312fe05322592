#pragma once
// The crash-reporter stand-in: breadcrumb lines kept in a ring and, on a fatal signal, written
// with the signal's name to crash.log in the data directory. Process-wide, since a fatal
// signal knows nothing of the engine that was running.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

inline constexpr const char* kCrashLogFileName = "crash.log";

class CrashReporter {
  public:
    static constexpr int kRingSize = 64;
    static constexpr int kLineLength = 240;  // longer breadcrumbs are cut

    static CrashReporter& Get();

    // Where crash.log goes (the data directory; empty: nowhere). Installs the signal handlers
    // the first time.
    void SetDirectory(const std::filesystem::path& dataDir);
    void Log(std::string_view breadcrumb);
    // Uncaught exceptions end the run as fatal crashes, written like a signal.
    void SetReportUncaughtExceptionsAsFatal(bool report);
    bool reportsUncaughtExceptions() const { return reportUncaught_; }

    // Oldest first.
    std::vector<std::string> Breadcrumbs() const;
    // Writes crash.log with the reason and the breadcrumbs; safe inside a signal handler.
    static void WriteCrashLog(const char* reason);

  private:
    CrashReporter() = default;
    void InstallHandlers();

    bool installed_ = false;
    bool reportUncaught_ = false;
};

}  // namespace engine::sdk
