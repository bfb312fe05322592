#pragma once
// The running engine: owns the world, scenes, clocks, sequences, input, device facts, the
// random generator and the saved state, and runs one frame at a time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/object/Event.h"
#include "platform/render/ArtCatalog.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/store/SavedState.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace engine {

struct EngineOptions {
    bool headless = true;
    // Where the saved state and the services' files live; empty keeps the state in memory.
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
    std::optional<std::int64_t> clock;  // device clock start, Unix seconds
    bool offline = false;
};

class Engine {
  public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run; nullptr when none is running.
    static Engine* Current();

    // One frame that took realDelta seconds of real time.
    void Tick(float realDelta);

    // Runs fn at the end of the current frame (after end-of-frame sequences), unless owner
    // is gone by then.
    void CallAtEndOfFrame(const Object* owner, std::function<void()> fn);

    // The application went to the background (true) or came back (false).
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    // Ends the run at the end of the frame (the "Quit" scene, the quit dialog, automation).
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Takes a quit back before the run ends (the automation monkey plays on past a quit).
    void CancelQuit() { quitRequested_ = false; }

    // Commits every unflushed write of the saved state; false when they could not be (they
    // stay for the next flush, and the store says why).
    bool FlushSavedState();

    const EngineOptions& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }

    EngineOptions options_;
    Time time;
    World world;
    Scheduler scheduler{time};
    SceneManager scenes{world};
    Input input;
    Device device;
    Random random;
    std::unique_ptr<SavedState> prefs;
    render::ArtCatalog art;  // the game's models and pictures, registered at start-up

    Event<float> fixedStep;  // physics and other fixed-rate work, once per 1/60 s of game time
    Event<> render;          // after LateUpdate (the window draws here)
    Event<bool> applicationPause;

    // Writes a PNG of what the window shows; set by the window, empty headless. False with
    // the reason in error when it could not.
    std::function<bool(const std::filesystem::path& file, std::string& error)> screenshot;

  private:
    struct EndOfFrameCall {
        bool owned;
        std::weak_ptr<LifeToken> owner;
        std::function<void()> fn;
    };
    void RunEndOfFrameCalls();

    std::vector<EndOfFrameCall> endOfFrameCalls_;
    float fixedAccumulator_ = 0.0f;
    bool applicationPaused_ = false;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Short ways to the running engine's parts, for game code.
Engine& CurrentEngine();
World& world();
SceneManager& scenes();
Time& gameTime();
SavedState& prefs();
Input& input();
Device& device();
Random& rng();

}  // namespace engine
