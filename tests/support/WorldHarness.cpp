/*
 * Builds an engine from the harness options and drives it by hand, one fixed step per frame.
 * Loading a scene and the timed waits all go through StepFrames, while Find, Active, Text and
 * Press look objects up by path in the engine's world.
 */
#include "support/WorldHarness.h"

#include <atomic>
#include <cmath>

#include <unistd.h>

#include "app/UiAccess.h"
#include "scenes/GameScenes.h"

namespace testing_support {
namespace {

std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("savanna-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so an older run may have left a directory of this name.
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace

WorldHarness::WorldHarness(HarnessOptions options) : options_(std::move(options)) {
    engine::EngineOptions eo;
    eo.seed = options_.seed;
    eo.clock = options_.clock;
    eo.offline = options_.offline;
    // A given directory wins over inMemoryStore and is not owned; with neither, a fresh one is
    // made and owned.
    if (options_.dataDir) {
        dataDir_ = *options_.dataDir;
    } else if (!options_.inMemoryStore) {
        dataDir_ = FreshDataDir();
        ownsDataDir_ = true;
    }
    eo.dataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(eo);
    if (options_.registerGameScenes) RegisterGameScenes(engine_->scenes);
}

WorldHarness::~WorldHarness() {
    // The engine goes first, so what it flushes on closing lands before the directory is removed.
    Shutdown();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void WorldHarness::Shutdown() {
    engine_.reset();
}

void WorldHarness::RegisterScene(const std::string& name,
                                 engine::SceneManager::SceneBuilder builder) {
    engine_->scenes.RegisterScene(name, std::move(builder));
}

bool WorldHarness::LoadScene(const std::string& name) {
    if (!engine_->scenes.LoadScene(name)) return false;
    StepFrames(1);
    return true;
}

void WorldHarness::StepFrames(int frames) {
    // Stops early once a quit is requested, so fewer frames than asked may run.
    for (int i = 0; i < frames && !engine_->QuitRequested(); ++i)
        engine_->Tick(engine::Time::kFixedStep);
}

void WorldHarness::StepSeconds(float realSeconds) {
    // Rounds up to whole frames, less a thousandth of a frame for float error: 0.5 s that divides
    // to 30.00001 stays 30 frames instead of 31, and 0 s runs none.
    StepFrames(static_cast<int>(std::ceil(realSeconds / engine::Time::kFixedStep - 1e-3)));
}

bool WorldHarness::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    const int limit = static_cast<int>(std::ceil(limitSeconds / engine::Time::kFixedStep));
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        StepFrames(1);
    }
    // One last check, because the loop tests before each step and the final frame may have met the
    // condition.
    return condition();
}

engine::GameObject* WorldHarness::Find(const std::string& path) const {
    return engine_->world.FindByPath(path);
}

bool WorldHarness::Active(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

std::string WorldHarness::Text(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o ? app::LabelText(*o) : std::string();
}

std::string WorldHarness::Press(const std::string& path) {
    std::string why;
    return app::PressPath(engine_->world, path, why) ? std::string() : why;
}

}  // namespace testing_support
