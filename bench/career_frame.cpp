// The cost of one steady frame of play, headless: career level 1 (the lion standing in the
// level with its prey and the HUD up), or with "free-roam" free roam with its herd grown to 48
// and the first rivals out. Under callgrind (bench/callgrind-frame) only the measured frames are
// counted, so the figure is an instruction count that does not depend on the load of the
// machine; run plainly it prints the mean wall time of a frame.
//
//   bench_career_frame [FRAMES] [free-roam]
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/UiAccess.h"
#include "career/GameManager.h"
#include "career/HerdCap.h"
#include "core/GameMode.h"
#include "platform/animal/LionController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrame = engine::Time::kFixedStep;
constexpr int kFreeRoamHerd = kDefaultHerdCap;

void Step(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
}

// Grows the herd as kills do (two at a time from the spawn points) until it holds the cap.
bool GrowHerd(engine::Engine& engine) {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return false;
    for (int tries = 0; LivingHerd(gm->AutoAttackAnimals) < kFreeRoamHerd && tries < 100; ++tries) {
        gm->AI_AnimalsInstantiate();
        Step(engine, 1);
    }
    return LivingHerd(gm->AutoAttackAnimals) == kFreeRoamHerd;
}

// Career: the level's opening cutscene plays first; the hunt starts when its objective panel
// is closed, and only then is the lion out with its HUD.
bool StartHunt(engine::Engine& engine) {
    std::string why;
    for (int waited = 0; waited < 60 * 60; waited += 30) {
        if (app::PressPath(engine.world, "Canvas/ObjectivePanel/Box/CloseButton", why)) {
            Step(engine, 1);
            if (!engine.world.FindObjectsOfType<engine::LionController>().empty()) return true;
            fmt::print("career: no lion after the objective panel closed\n");
            return false;
        }
        Step(engine, 30);
    }
    fmt::print("career: the objective panel never opened ({})\n", why);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    const bool freeRoam = argc > 2 && std::string(argv[2]) == "free-roam";
    engine::SetLogLevel(engine::LogLevel::Warn);
    engine::EngineOptions options;
    options.seed = 1;
    engine::Engine engine(options);
    RegisterGameScenes(engine.scenes);
    engine.prefs->SetInt("CurrentMode",
                         freeRoam ? game_mode::kFreeRoamMode : game_mode::kCareerMode);
    engine.prefs->SetInt("LevelSelected", 0);
    if (!engine.scenes.LoadScene("MainGameCareer")) return 1;
    Step(engine, 3 * 60);  // the consent form answers itself
    if (!freeRoam && !StartHunt(engine)) return 1;
    if (freeRoam && !GrowHerd(engine)) {
        fmt::print("free roam: the herd did not reach {}\n", kFreeRoamHerd);
        return 1;
    }
    Step(engine, 2 * 60);  // the level settles

    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    const auto start = std::chrono::steady_clock::now();
    Step(engine, frames);
    const auto stop = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;

    const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
    fmt::print("{} frame: {} frames, {:.4f} ms a frame (wall time)\n",
               freeRoam ? "free roam" : "career", frames, ms / frames);
    if (freeRoam && GameManager::instance)
        fmt::print("free roam: {} herd animals alive\n",
                   LivingHerd(GameManager::instance->AutoAttackAnimals));
    return engine.scenes.ActiveSceneName() == "MainGameCareer" ? 0 : 1;
}
