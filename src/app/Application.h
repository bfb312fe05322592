#pragma once
#include "app/CommandLine.h"

namespace app {

// Runs the game with these options until it quits; returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
