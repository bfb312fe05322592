/*
 * Records analytics events in memory and, when there is a data directory, appends them to a
 * JSON-lines file. LogEvent stores first and then passes the stored event to Write, so a file
 * failure loses nothing from events(). The dependency check is separate: it turns a scripted name
 * into a status and reports it after a real-time delay.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace engine::sdk {
namespace {

// Read in both directions, by DependencyStatusName and ParseDependencyStatus, so a new status
// needs just one entry here; the array size must grow with it.
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kStatusNames{{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "unavailable_disabled"},
    {DependencyStatus::UnavailableInvalid, "unavailable_invalid"},
    {DependencyStatus::UnavailableMissing, "unavailable_missing"},
    {DependencyStatus::UnavailablePermission, "unavailable_permission"},
    {DependencyStatus::UnavailableUpdateRequired, "unavailable_update_required"},
    {DependencyStatus::UnavailableUpdating, "unavailable_updating"},
    {DependencyStatus::UnavailableOther, "unavailable_other"},
}};

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kStatusNames)
        if (s == status) return name;
    return "unavailable_other";
}

// Matches the whole name, case included: "Available" gives nullopt, while "available" gives the
// status.
std::optional<DependencyStatus> ParseDependencyStatus(const std::string& name) {
    for (const auto& [s, n] : kStatusNames)
        if (name == n) return s;
    return std::nullopt;
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    auto status = ParseDependencyStatus(outcome.status);
    if (!status) {
        LogWarn("LocalAnalytics: unknown dependency status \"{}\"; reporting unavailable_other",
                outcome.status);
        status = DependencyStatus::UnavailableOther;
    }
    StartSequence(RunCheck(std::move(onComplete), outcome.delay, *status));
}

Sequence LocalAnalytics::RunCheck(std::function<void(DependencyStatus)> onComplete, float delay,
                                  DependencyStatus status) {
    co_await WaitReal(delay);
    if (onComplete) onComplete(status);
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::optional<AnalyticsParameter>& parameter) {
    events_.push_back({name, parameter});
    Write(events_.back());
}

void LocalAnalytics::Write(const LoggedEvent& event) {
    const auto& dir = CurrentEngine().dataDir();
    // Returns before fileTried_ is set, so a directory that becomes available later still gets its
    // file.
    if (dir.empty()) return;
    // The file is opened at most once, which also limits the warning to one.
    if (!fileTried_) {
        fileTried_ = true;
        // Created owner-only like every file of the data directory, whatever the umask.
        const std::filesystem::path path = dir / kAnalyticsFileName;
        // This descriptor exists to create the file with its mode, which std::ofstream cannot set.
        // Writing goes through file_, opened for appending so that earlier runs' lines remain.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        file_.open(path, std::ios::app);
        if (!file_)
            LogWarn("{}: cannot be written; events stay in memory",
                    (dir / kAnalyticsFileName).string());
    }
    // A stream that failed to open or broke during a write stays in its failed state, so later
    // events are kept in memory alone.
    if (!file_) return;
    nlohmann::json line{{"time", device().UnixSeconds()}, {"event", event.name}};
    if (event.parameter) line["params"] = {{event.parameter->name, event.parameter->value}};
    // Names and values come from the game; dump escapes them, and invalid UTF-8 is replaced.
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed per event, so lines already logged do not sit in the stream's buffer if the process
    // dies.
    file_.flush();
}

}  // namespace engine::sdk
