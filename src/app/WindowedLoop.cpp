#include "app/WindowedLoop.h"

#include "platform/log/Log.h"

namespace app {

// Replaced by the window layer.
bool RunWindowed(engine::Engine&, const BetweenFrames&) {
    engine::LogError("this build has no window yet; run with --headless");
    return false;
}

}  // namespace app
