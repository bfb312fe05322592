#pragma once
// Picks the graphics quality on a first start: it tries the highest level over the first
// seconds of drawn world frames and steps down while the frames cannot hold 60 a second.
// A level chosen before is used as it is and never measured again.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SavedState;
}

namespace engine::render {

class QualityChooser {
  public:
    // saved: the level stored by an earlier run; empty means "choose".
    explicit QualityChooser(std::optional<int> saved);
    // Reads the level saved under key (absent: choose) and saves the choice there once made.
    // Without a store or a key it chooses every run and saves nothing.
    QualityChooser(SavedState* prefs, std::string key);

    int level() const { return level_; }
    // The player chose a level: it is used from now on and nothing more is measured.
    void Use(int level);
    bool choosing() const { return choosing_; }

    // One frame of drawn world took `workSeconds` (its time before waiting for the next
    // frame). True once, on the frame where the choice is made.
    bool AddWorldFrame(float workSeconds);
    // The typical work per frame at the chosen level, in milliseconds (0 if never measured).
    float measuredMs() const { return measuredMs_; }

    static constexpr float kBudgetSeconds = 1.0f / 60.0f;
    // Each level is tried for this many frames, or this long when its frames are slow, after
    // a short warm-up (shaders compiling, caches filling).
    static constexpr int kWarmUpFrames = 10;
    static constexpr float kWarmUpSeconds = 0.5f;
    static constexpr int kMeasuredFrames = 60;
    static constexpr int kFewestFrames = 6;
    static constexpr float kMeasuredSeconds = 1.5f;

  private:
    SavedState* prefs_ = nullptr;
    std::string key_;
    int level_;
    bool choosing_;
    std::vector<float> samples_;
    int warmUp_ = 0;
    float warmUpSeconds_ = 0.0f;
    float measuredSeconds_ = 0.0f;
    float measuredMs_ = 0.0f;
};

}  // namespace engine::render
