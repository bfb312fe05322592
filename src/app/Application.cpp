/*
 * Runs one game from its options to an exit code. RunGame first settles what can fail early (the
 * shipped data, a script, the bots' flag rules), then locks the data folder, builds and configures
 * the engine and loads the first scene. A headless or windowed loop then calls one callback
 * between frames, which gives the script or a bot its turn and can end the run. Stop signals reach
 * the loop through a global flag. Saved state is flushed before the exit code is chosen, because
 * that choice looks for unsaved changes.
 */
#include "app/Application.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <random>

#include "app/Autoplay.h"
#include "app/DataDirLock.h"
#include "app/Monkey.h"
#include "app/SaveNotice.h"
#include "app/ScriptRunner.h"
#include "app/WindowedLoop.h"
#include "art/GameArt.h"
#include "platform/data/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/log/StartupTrace.h"
#include "platform/store/SavedState.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSetup.h"

namespace app {
namespace {

constexpr int kBadFlag = 2;
constexpr int kUnsavedAtExit = 3;

// Zero means no signal has come; SIGINT and SIGTERM are both nonzero, so the value serves as flag
// and as signal number. The type is one that a handler may write while the program reads it.
volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) {
    gStopSignal = signal;
}

// With sa_flags left at zero the handler stays installed, so a second Ctrl-C just sets the flag
// again and does not kill the process.
void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The bots must have filled in their default seed before this runs: a seed still empty here is
// drawn from random_device.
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

// The shipped data: --assets, else the folder beside the program. False with one message.
bool FindShippedData(const Options& o, int& exitCode) {
    if (o.assets) {
        if (!engine::IsAssetsDir(*o.assets)) {
            std::cerr << "savanna: --assets " << o.assets->string()
                      << ": not the game's data folder (it holds no animals.json)\n";
            exitCode = kBadFlag;
            return false;
        }
        engine::SetAssetsDir(*o.assets);
        return true;
    }
    std::string looked;
    if (auto found = engine::FindAssetsDir(looked)) {
        engine::SetAssetsDir(*found);
        return true;
    }
    std::cerr << "savanna: the game's data folder is missing (looked in " << looked
              << "); rebuild, or name it with --assets DIR\n";
    exitCode = 1;
    return false;
}

// What the run ends with: an interrupted script, progress that could not be saved, or the
// script's own verdict, in that order.
int ExitCodeAfter(const engine::Engine& engine, const std::optional<ScriptRunner>& runner) {
    // A signal that comes after the script has finished is no interruption, so the checks below
    // still decide.
    if (gStopSignal && runner && !runner->finished()) {
        const char* name = gStopSignal == SIGINT ? "SIGINT" : "SIGTERM";
        std::cerr << "script:" << runner->lineReached() << ": interrupted by " << name
                  << "; the rest of the script did not run\n";
        // The shell's convention for death by signal: SIGINT is 2 and gives 130, SIGTERM is 15 and
        // gives 143.
        return 128 + int(gStopSignal);
    }
    const engine::SavedState* prefs = engine.prefs.get();
    // A read-only store said so at the start: nothing was ever going to be saved.
    if (prefs && prefs->HasUnsavedChanges() && !prefs->ReadOnly()) {
        std::cerr << "savanna: progress could not be saved (" << prefs->SaveProblem()
                  << "); the last changes are lost\n";
        return kUnsavedAtExit;
    }
    return runner ? runner->ExitCode() : 0;
}

// A quit ends the run unless the monkey plays on past it.
void RunHeadless(engine::Engine& engine, const BetweenFrames& betweenFrames, Monkey* monkey) {
    // Each pass ticks one fixed step whatever the real time spent, so game time here depends on
    // the number of frames alone. The callback runs before the tick, and its false ends the run
    // without another one.
    while (!gStopSignal) {
        if (engine.QuitRequested() && !(monkey && monkey->Restart(engine))) break;
        if (!betweenFrames()) break;
        engine.Tick(engine::Time::kFixedStep);
    }
}

}  // namespace

int RunGame(const Options& given) {
    Options options = given;
    if (options.frameStats) engine::startup_trace::Enable();
    engine::startup_trace::Mark("main");
    if (options.monkey && !options.seed) options.seed = 1;  // a monkey run is always replayable
    int exitCode = 0;
    if (!FindShippedData(options, exitCode)) return exitCode;
    std::optional<ScriptRunner> runner;
    if (options.script) {
        std::string error;
        runner = ScriptRunner::Load(*options.script, error);
        if (!runner) {
            std::cerr << error << "\n";
            return kBadFlag;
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
    std::optional<Autoplay> autoplay;
    if (options.autoplay) {
        if (runner || monkey) {
            std::cerr << "savanna: --autoplay runs without --script and --monkey\n";
            return 2;
        }
        if (!options.seed) options.seed = 1;  // a bot's run is always replayable
        std::string why;
        AutoplayOptions bot;
        if (!options.autoplayFrom.empty()) bot.from = ParseLevelRef(options.autoplayFrom, why);
        bot.verbose = options.autoplayVerbose;
        bot.shotsDir = options.autoplayShots;
        autoplay.emplace(bot);
    }
    const engine::EngineOptions engineOptions = EngineOptionsFrom(options);
    // Declared before the engine and so destroyed after it: a lock once taken is held until the
    // engine is gone.
    std::optional<DataDirLock> lock;
    // If this returns false, no lock is taken and the run goes on. Of the lock's outcomes, only
    // HeldByOther stops it.
    if (engine::EnsureDataDir(engineOptions.dataDir)) {
        lock.emplace(engineOptions.dataDir);
        if (lock->outcome() == DataDirLock::Outcome::HeldByOther) {
            std::cerr << "savanna: another game is running on " << engineOptions.dataDir.string()
                      << " (" << lock->file().string() << " is locked); use another --data-dir\n";
            return 2;
        }
    }
    // From here a signal during setup is only remembered; a headless loop then ends before its
    // first tick.
    InstallStopSignals();
    engine::startup_trace::Mark("data dir locked");
    engine::Engine engine(engineOptions);
    engine::startup_trace::Mark("engine made");
    std::string setupError;
    if (!ConfigureGame(engine, GameSetup{options.remoteConfig, options.adOutcomes}, setupError)) {
        std::cerr << "savanna: " << setupError << "\n";
        return kBadFlag;
    }
    RegisterGameScenes(engine.scenes);
    art::RegisterGameArt(engine.art);
    engine::startup_trace::Mark("game configured");
    if (!LoadFirstScene(engine, options)) return kBadFlag;
    engine::startup_trace::Mark("first scene loaded");

    SaveNotice saveNotice;
    // At most one of monkey, autoplay and runner is set, as the flag checks above refuse each
    // pair, so the order of these three tests does not matter.
    BetweenFrames betweenFrames = [&] {
        saveNotice.Update(engine);
        if (gStopSignal) return false;
        if (monkey) return monkey->BetweenFrames(engine);
        if (autoplay) return autoplay->BetweenFrames(engine);
        return runner ? runner->BetweenFrames(engine) : true;
    };
    if (options.headless) {
        RunHeadless(engine, betweenFrames, monkey ? &*monkey : nullptr);
    } else if (!RunWindowed(engine, betweenFrames, options.frameStats, options.speed)) {
        std::cerr << "savanna: no window could be opened; use --headless to run without one\n";
        return 1;
    }
    engine.FlushSavedState();
    if (gStopSignal) engine::LogInfo("stopped by signal {}", int(gStopSignal));
    const int code = ExitCodeAfter(engine, runner);
    // A bot's verdict counts only when nothing worse was found: with unsaved changes the run
    // returns 3 even if every level was won.
    if (monkey && code == 0) return monkey->ExitCode();
    if (autoplay && code == 0) return autoplay->ExitCode();
    return code;
}

}  // namespace app
