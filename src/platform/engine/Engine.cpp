/*
 * Runs the game: sets up the subsystems, drives them frame by frame through Tick, and gives other
 * code the current engine through free functions. Tick's order matters: time first, then fixed
 * steps, updates, rendering and end-of-frame work, with a pending scene load near the end, when no
 * update is running. Saved state is flushed on scene unload, on pause and on destruction.
 */
#include "platform/engine/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log/Log.h"

namespace engine {
namespace {

// Engines nest: a new one takes over and its destructor puts the previous one back, so they must
// be destroyed in reverse order.
Engine* gCurrent = nullptr;
constexpr int kMaxFixedStepsPerFrame = 6;

std::unique_ptr<SavedState> OpenStore(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return SavedState::InMemory();
    if (!EnsureDataDir(dataDir)) return SavedState::InMemory();
    return SavedState::Open(dataDir / kSavedStateFileName);
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : options_(options), random(options.seed), previous_(gCurrent) {
    gCurrent = this;
    SetCurrentScheduler(&scheduler);
    prefs = OpenStore(options.dataDir);
    if (options.clock) device.SetClock(*options.clock);
    device.networkReachable = !options.offline;
    device.quitHandler = [this] { RequestQuit(); };
    // Every scene load flushes, so a write made without a flush survives a later crash.
    scenes.beforeSceneUnload.AddListener([this](const std::string&) { FlushSavedState(); });
}

Engine::~Engine() {
    FlushSavedState();
    // Runs while gCurrent still points here, so code called during the teardown can use the
    // accessors.
    world.DestroyEverything();
    scheduler.StopEverything();
    gCurrent = previous_;
    SetCurrentScheduler(previous_ ? &previous_->scheduler : nullptr);
}

Engine* Engine::Current() {
    return gCurrent;
}

void Engine::Tick(float realDelta) {
    time.BeginFrame(realDelta);
    device.AdvanceTo(time.realtimeSinceStartup());
    world.RunStart();
    fixedAccumulator_ += time.deltaTime();
    // The small tolerance lets a sum that rounding left just short of a step count as one; the
    // clamp below removes the tiny negative rest.
    for (int steps = 0; fixedAccumulator_ + 1e-6f >= Time::kFixedStep; ++steps) {
        fixedAccumulator_ -= Time::kFixedStep;
        // Steps past the sixth are taken off the accumulator but not run: a frame worth ten steps
        // runs six and drops four, so a slow frame leaves no backlog.
        if (steps < kMaxFixedStepsPerFrame) fixedStep.Invoke(Time::kFixedStep);
    }
    if (fixedAccumulator_ < 0.0f) fixedAccumulator_ = 0.0f;
    world.RunUpdate();
    scheduler.RunUpdatePass();
    world.RunLateUpdate();
    render.Invoke();
    scheduler.RunEndOfFramePass();
    RunEndOfFrameCalls();
    world.EndFrame();
    scenes.ProcessPendingLoad();
    input.EndFrame();
}

void Engine::CallAtEndOfFrame(const Object* owner, std::function<void()> fn) {
    EndOfFrameCall call{owner != nullptr, {}, std::move(fn)};
    if (owner) call.owner = owner->Life();
    endOfFrameCalls_.push_back(std::move(call));
}

void Engine::RunEndOfFrameCalls() {
    // Takes the list first: a call queued by one of these waits for the next frame instead of
    // changing the vector being walked.
    auto calls = std::move(endOfFrameCalls_);
    endOfFrameCalls_.clear();
    for (auto& call : calls) {
        if (call.owned) {
            auto life = call.owner.lock();
            if (!life || !life->alive) continue;
        }
        call.fn();
    }
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    if (paused) FlushSavedState();
    applicationPause.Invoke(paused);
}

bool Engine::FlushSavedState() {
    return !prefs || prefs->Save();
}

Engine& CurrentEngine() {
    if (!gCurrent) {
        std::fputs("savanna: no engine is running\n", stderr);
        std::abort();
    }
    return *gCurrent;
}
World& world() {
    return CurrentEngine().world;
}
SceneManager& scenes() {
    return CurrentEngine().scenes;
}
Time& gameTime() {
    return CurrentEngine().time;
}
SavedState& prefs() {
    return *CurrentEngine().prefs;
}
Input& input() {
    return CurrentEngine().input;
}
Device& device() {
    return CurrentEngine().device;
}
Random& rng() {
    return CurrentEngine().random;
}

}  // namespace engine
