/*
 * Logs how long after program start a step was reached and what memory the process holds then.
 * Mark does nothing before Enable, and takes the time before it reads the memory figures.
 */
#include "platform/log/StartupTrace.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/log/Log.h"

namespace engine::startup_trace {
namespace {

// Taken while the program's statics are made, before main: close enough to its start.
const auto gProgramStart = std::chrono::steady_clock::now();
bool gEnabled = false;

struct Memory {
    double residentMiB = 0.0, peakMiB = 0.0;
};

// Linux reports both in /proc; elsewhere they read 0.
Memory ReadMemory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The figure is in kB after a six-character label; atof skips the blanks and stops at the
        // unit, so "VmRSS: 20480 kB" gives 20.0.
        if (line.rfind("VmRSS:", 0) == 0) m.residentMiB = std::atof(line.c_str() + 6) / 1024.0;
        if (line.rfind("VmHWM:", 0) == 0) m.peakMiB = std::atof(line.c_str() + 6) / 1024.0;
    }
    return m;
}

// Needs mallinfo2, which glibc has from 2.33 on. hblkhd adds the blocks mapped directly, which
// uordblks leaves out.
double HeapMiB() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

}  // namespace

void Enable() {
    gEnabled = true;
}

bool enabled() {
    return gEnabled;
}

void Mark(std::string_view step) {
    if (!gEnabled) return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gProgramStart)
            .count();
    const Memory m = ReadMemory();
    // Logged as Info, so SAVANNA_LOG=warn keeps it off stderr.
    LogInfo("start-up: {:<28} {:7.1f} ms  resident {:6.1f} MiB (peak {:6.1f})  heap {:6.1f} MiB",
            step, ms, m.residentMiB, m.peakMiB, HeapMiB());
}

}  // namespace engine::startup_trace
