#pragma once
// Frame time: game time (scaled by timeScale) and real time, both counted from the start.

namespace engine {

class Time {
  public:
    // 1/60 s: the fixed step of headless runs and of the physics.
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // A frame never advances game time by more than this (a stalled window drag, a debugger).
    static constexpr float kMaxDelta = 0.1f;

    float timeScale = 1.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }                      // game clock
    double realtimeSinceStartup() const { return realtime_; }  // real clock
    long frameCount() const { return frameCount_; }

    // Starts a new frame that took realDelta seconds of real time.
    void BeginFrame(float realDelta);

  private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double realtime_ = 0.0;
    long frameCount_ = 0;
};

}  // namespace engine
