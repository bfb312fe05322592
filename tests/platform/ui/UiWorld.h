#pragma once
// An engine-only harness for UI tests: no game scenes, the saved state in memory.
#include "support/WorldHarness.h"

namespace ui_test {

inline testing_support::HarnessOptions EngineOnly() {
    testing_support::HarnessOptions options;
    options.registerGameScenes = false;
    options.inMemoryStore = true;
    return options;
}

}  // namespace ui_test
