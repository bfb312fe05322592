#pragma once
// A seeded monkey: presses what is on screen, taps anywhere, holds keys and waits, at random
// across every scene, and after each action checks what must always hold of the saved state
// and the scene. A failure prints the seed and the action, so the run can be replayed.
#include <cstdint>
#include <random>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class Monkey {
  public:
    Monkey(int actions, std::uint32_t seed);

    // Plays the next action once the last one has taken its frames. False when the run is over
    // (every action done, or an invariant broke).
    bool BetweenFrames(engine::Engine& engine);
    // The game asked to quit: counts the quit, opens the first scene again and carries on.
    // False when the run is over anyway.
    bool Restart(engine::Engine& engine);

    int ExitCode() const { return failed_ ? 1 : 0; }
    int actionsDone() const { return done_; }

  private:
    void Act(engine::Engine& engine);
    void PressSomething(engine::Engine& engine);
    void TapSomewhere(engine::Engine& engine);
    void HoldAKey(engine::Engine& engine);
    void ReleaseKey(engine::Engine& engine);
    // Empty when everything holds, else what broke.
    std::string BrokenInvariant(engine::Engine& engine) const;
    void Fail(const std::string& what);

    int actions_;
    std::uint32_t seed_;
    std::mt19937 random_;
    int done_ = 0;
    int restarts_ = 0;
    long resumeAtFrame_ = 0;
    std::string heldKey_;
    std::string lastAction_ = "start";
    bool failed_ = false;
};

}  // namespace app
