#pragma once
// A log line for each step of the start-up when asked for (--frame-stats): the time since the
// program started, the memory resident then and at its peak, and the heap in use, so what
// the first frame waits for and what it costs in memory can be read off one run.
#include <string_view>

namespace engine::startup_trace {

void Enable();
bool enabled();
// Logs the step when the trace is on; costs nothing otherwise.
void Mark(std::string_view step);

}  // namespace engine::startup_trace
