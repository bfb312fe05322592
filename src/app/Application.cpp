#include "app/Application.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <random>

#include "app/DataDirLock.h"
#include "app/Monkey.h"
#include "app/ScriptRunner.h"
#include "app/WindowedLoop.h"
#include "art/GameArt.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/SavedState.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSetup.h"

namespace app {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) {
    gStopSignal = signal;
}

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

engine::EngineOptions EngineOptionsFrom(const Options& o) {
    engine::EngineOptions eo;
    eo.headless = o.headless;
    eo.dataDir = engine::ResolveDataDir(o.dataDir);
    eo.seed = o.seed ? *o.seed : std::random_device{}();
    eo.clock = o.clock;
    eo.offline = o.offline;
    return eo;
}

// The scene a run begins with: --start-scene, else the game's first scene.
bool LoadFirstScene(engine::Engine& engine, const Options& o) {
    const std::string first = o.startScene.empty() ? FirstSceneName() : o.startScene;
    if (first.empty()) return true;  // nothing to show yet
    if (!engine.scenes.HasScene(first)) {
        std::cerr << "savanna: there is no scene named \"" << first << "\"\n";
        return false;
    }
    return engine.scenes.LoadSceneNow(first);
}

// A quit ends the run unless the monkey plays on past it.
void RunHeadless(engine::Engine& engine, const BetweenFrames& betweenFrames, Monkey* monkey) {
    while (!gStopSignal) {
        if (engine.QuitRequested() && !(monkey && monkey->Restart(engine))) break;
        if (!betweenFrames()) break;
        engine.Tick(engine::Time::kFixedStep);
    }
}

}  // namespace

int RunGame(const Options& given) {
    Options options = given;
    if (options.monkey && !options.seed) options.seed = 1;  // a monkey run is always replayable
    std::optional<ScriptRunner> runner;
    if (options.script) {
        std::string error;
        runner = ScriptRunner::Load(*options.script, error);
        if (!runner) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    std::optional<Monkey> monkey;
    if (options.monkey) {
        if (runner || !options.headless) {
            std::cerr << "savanna: --monkey runs headless and without --script\n";
            return 2;
        }
        monkey.emplace(*options.monkey, *options.seed);
    }
    const engine::EngineOptions engineOptions = EngineOptionsFrom(options);
    std::optional<DataDirLock> lock;
    if (engine::EnsureDataDir(engineOptions.dataDir)) {
        lock.emplace(engineOptions.dataDir);
        if (lock->outcome() == DataDirLock::Outcome::HeldByOther) {
            std::cerr << "savanna: another game is running on " << engineOptions.dataDir.string()
                      << " (" << lock->file().string() << " is locked); use another --data-dir\n";
            return 2;
        }
    }
    InstallStopSignals();
    engine::Engine engine(engineOptions);
    ConfigureGame(engine, GameSetup{options.remoteConfig, options.adOutcomes});
    RegisterGameScenes(engine.scenes);
    art::RegisterGameArt(engine.art);
    if (!LoadFirstScene(engine, options)) return 2;

    BetweenFrames betweenFrames = [&] {
        if (gStopSignal) return false;
        if (monkey) return monkey->BetweenFrames(engine);
        return runner ? runner->BetweenFrames(engine) : true;
    };
    if (options.headless) {
        RunHeadless(engine, betweenFrames, monkey ? &*monkey : nullptr);
    } else if (!RunWindowed(engine, betweenFrames, options.frameStats)) {
        std::cerr << "savanna: no window could be opened; use --headless to run without one\n";
        return 1;
    }
    if (gStopSignal) engine::LogInfo("stopped by signal {}; progress saved", int(gStopSignal));
    engine.FlushSavedState();
    if (monkey) return monkey->ExitCode();
    return runner ? runner->ExitCode() : 0;
}

}  // namespace app
