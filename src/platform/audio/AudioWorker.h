#pragma once
// One background thread for audio work that must stay off the frame (making clips). Jobs run
// in the order they were queued; jobs still queued when the program ends are dropped.
#include <functional>

namespace engine {

void RunOnAudioWorker(std::function<void()> job);
// Blocks until every job queued so far has run (tests).
void DrainAudioWorker();

}  // namespace engine
