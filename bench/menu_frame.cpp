// The cost of one steady frame of the main menu, headless: the main panel settled, its coin
// label refreshed and the sun swelling behind it. Under callgrind (bench/callgrind-frame with
// "menu") only the measured frames are counted; run plainly it prints the mean wall time of a
// frame.
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrame = engine::Time::kFixedStep;

void Step(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    engine::SetLogLevel(engine::LogLevel::Warn);
    engine::EngineOptions options;
    options.seed = 1;
    engine::Engine engine(options);
    RegisterGameScenes(engine.scenes);
    if (!engine.scenes.LoadScene("MainMenu")) return 1;
    Step(engine, 5 * 60);  // the consent form answers itself and the main panel comes in
    const engine::GameObject* panel = engine.world.FindByPath("MainMenuCanvas/MenuPanel");
    if (!panel || !panel->activeInHierarchy()) {
        fmt::print("menu frame: the main panel is not on screen\n");
        return 1;
    }

    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    const auto start = std::chrono::steady_clock::now();
    Step(engine, frames);
    const auto stop = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;

    const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
    fmt::print("menu frame: {} frames, {:.4f} ms a frame (wall time)\n", frames, ms / frames);
    return engine.scenes.ActiveSceneName() == "MainMenu" ? 0 : 1;
}
