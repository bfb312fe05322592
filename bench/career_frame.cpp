// The cost of one steady frame of career level 1, headless: the lion standing in the level
// with its prey and the HUD up. Under callgrind (bench/callgrind-frame) only the measured
// frames are counted, so the figure is an instruction count that does not depend on the load
// of the machine; run plainly it prints the mean wall time of a frame.
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/UiAccess.h"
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
    engine.prefs->SetInt("CurrentMode", 0);
    engine.prefs->SetInt("LevelSelected", 0);
    if (!engine.scenes.LoadScene("MainGameCareer")) return 1;
    Step(engine, 3 * 60);  // the consent form answers itself
    std::string why;
    if (!app::PressPath(engine.world, "Canvas/ObjectivePanel/Box/CloseButton", why))
        fmt::print("objective panel: {}\n", why);
    Step(engine, 2 * 60);  // the level settles

    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    const auto start = std::chrono::steady_clock::now();
    Step(engine, frames);
    const auto stop = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;

    const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
    fmt::print("career frame: {} frames, {:.4f} ms a frame (wall time)\n", frames, ms / frames);
    return engine.scenes.ActiveSceneName() == "MainGameCareer" ? 0 : 1;
}
