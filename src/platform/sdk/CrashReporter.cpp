/*
 * Keeps recent breadcrumb lines in static storage and writes them, after a reason, to crash.log
 * when the process dies. SetDirectory stores the path ahead of time and installs the signal
 * handlers, so the handler has no path to build; while the path is empty, WriteCrashLog does
 * nothing. OnFatalSignal and OnTerminate each compose a reason, call WriteCrashLog and then let
 * the process end. The terminate route applies only while SetReportUncaughtExceptionsAsFatal is
 * on.
 */
#include "platform/sdk/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace engine::sdk {
namespace {

// Plain static storage: the signal handler may touch nothing that allocates or locks.
char gRing[CrashReporter::kRingSize][CrashReporter::kLineLength + 1];
std::atomic<int> gNext{0};   // total breadcrumbs written; the ring holds the last kRingSize
char gCrashFile[4096] = "";  // empty: no crash.log
std::terminate_handler gPreviousTerminate = nullptr;

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGBUS:
            return "SIGBUS";
        default:
            return "unknown signal";
    }
}

void WriteText(int fd, const char* text) {
    size_t left = std::strlen(text);
    // write may accept only part of the text, so the loop resumes after the bytes taken and gives
    // up on an error.
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void OnFatalSignal(int signal) {
    char reason[64] = "fatal signal ";
    std::strncat(reason, SignalName(signal), sizeof reason - std::strlen(reason) - 1);
    CrashReporter::WriteCrashLog(reason);
    // Let the default action end the process (and leave a core where the system wants one).
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void OnTerminate() {
    std::string reason = "uncaught exception";
    // Null when terminate was called with no exception in flight; the reason then stays without a
    // message.
    if (auto current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            reason += ": ";
            reason += e.what();
        } catch (...) {
        }
    }
    CrashReporter::WriteCrashLog(reason.c_str());
    ::signal(SIGABRT, SIG_DFL);  // the abort that follows is not a second crash
    std::abort();
}

}  // namespace

CrashReporter& CrashReporter::Get() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::SetDirectory(const std::filesystem::path& dataDir) {
    const std::string file = dataDir.empty() ? "" : (dataDir / kCrashLogFileName).string();
    // The terminating zero needs a byte too, so 4095 characters is the longest path kept. A longer
    // one turns the log off rather than being cut to a different file name.
    if (file.size() >= sizeof gCrashFile) {
        gCrashFile[0] = '\0';
    } else {
        std::memcpy(gCrashFile, file.c_str(), file.size() + 1);
    }
    InstallHandlers();
}

void CrashReporter::InstallHandlers() {
    if (installed_) return;
    installed_ = true;
    // A stack of its own, so that a stack overflow can still be written down.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_ONSTACK makes the handler use the alternate stack; SA_RESETHAND restores the default
    // action on entry, so the handler runs once per signal.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
}

void CrashReporter::Log(std::string_view breadcrumb) {
    const int slot = gNext.load() % kRingSize;
    const size_t length = std::min<size_t>(breadcrumb.size(), kLineLength);
    std::memcpy(gRing[slot], breadcrumb.data(), length);
    gRing[slot][length] = '\0';
    std::replace(gRing[slot], gRing[slot] + length, '\n', ' ');
    // Counted only once the text is in place, so a crash midway does not list a half-written line
    // as the newest.
    gNext.fetch_add(1);
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool report) {
    // Without this check, a second true would save OnTerminate as its own predecessor, and
    // switching off could no longer restore the earlier handler.
    if (report == reportUncaught_) return;
    reportUncaught_ = report;
    if (report) {
        gPreviousTerminate = std::set_terminate(OnTerminate);
    } else {
        std::set_terminate(gPreviousTerminate);
    }
}

std::vector<std::string> CrashReporter::Breadcrumbs() const {
    std::vector<std::string> out;
    const int total = gNext.load();
    // After 70 breadcrumbs, i runs from 6 to 69: slots 6 to 63, then 0 to 5, which is oldest
    // first.
    for (int i = std::max(0, total - kRingSize); i < total; ++i)
        out.emplace_back(gRing[i % kRingSize]);
    return out;
}

void CrashReporter::WriteCrashLog(const char* reason) {
    if (gCrashFile[0] == '\0') return;
    // O_TRUNC drops the previous crash's log, and 0600 lets only the owner read a newly created
    // file.
    const int fd = ::open(gCrashFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    WriteText(fd, reason);
    WriteText(fd, "\nbreadcrumbs (oldest first):\n");
    const int total = gNext.load();
    for (int i = total > kRingSize ? total - kRingSize : 0; i < total; ++i) {
        WriteText(fd, gRing[i % kRingSize]);
        WriteText(fd, "\n");
    }
    ::close(fd);
}

}  // namespace engine::sdk
