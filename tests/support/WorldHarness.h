#pragma once
// A headless world for tests: an engine with its own data directory (removed afterwards),
// scenes registered by the test or by the game, and frame stepping.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"

namespace testing_support {

struct HarnessOptions {
    bool registerGameScenes = true;  // the game's own scenes and templates
    bool inMemoryStore = false;      // no data directory at all
    std::uint32_t seed = 1;
    std::optional<std::int64_t> clock;
    bool offline = false;
    std::optional<std::filesystem::path> dataDir;  // reuse a directory (kept afterwards)
};

// The engine alone: no game scenes, the saved state in memory.
inline HarnessOptions EngineOnly() {
    HarnessOptions options;
    options.registerGameScenes = false;
    options.inMemoryStore = true;
    return options;
}

class WorldHarness {
  public:
    explicit WorldHarness(HarnessOptions options = {});
    ~WorldHarness();

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world; }
    engine::SavedState& prefs() { return *engine_->prefs; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void RegisterScene(const std::string& name, engine::SceneManager::SceneBuilder builder);
    // Loads as the game does (at the end of a frame) and runs that frame.
    bool LoadScene(const std::string& name);
    std::string SceneName() const { return engine_->scenes.ActiveSceneName(); }

    void StepFrames(int frames);
    // Advances real time in fixed 1/60 s frames; game time follows the time scale.
    void StepSeconds(float realSeconds);
    // Steps until the condition holds or the real-time limit passes; true when it held.
    bool StepUntil(const std::function<bool()>& condition, float limitSeconds);

    void SetTouches(int count) { engine_->input.SetTouchCount(count); }
    void SetClock(std::int64_t unixSeconds) { engine_->device.SetClock(unixSeconds); }

    engine::GameObject* Find(const std::string& path) const;
    bool Active(const std::string& path) const;
    // The text of the label at path (its own or its first child label); "" when none.
    std::string Text(const std::string& path) const;
    // Presses the button at path as a player would; "" when pressed, else why not.
    std::string Press(const std::string& path);

    // Closes the engine as a clean exit would (flush, destroy everything).
    void Shutdown();

  private:
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
