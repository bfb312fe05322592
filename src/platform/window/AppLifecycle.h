#pragma once
// Turns what happens to the window into the application's life: minimising is going to the
// background and restoring is coming back (the app-open ad listens to that), while a change
// of focus flushes the saved state, mutes the sound and tells the game (play pauses, the music
// stops) unless the player chose to keep running without focus. Closing saves and quits.
namespace engine {

class Engine;

enum class WindowSignal { Minimized, Restored, FocusGained, FocusLost, CloseRequested };

class AppLifecycle {
  public:
    explicit AppLifecycle(Engine& engine) : engine_(engine) {}

    void Handle(WindowSignal signal);
    bool minimized() const { return minimized_; }

    // The player's "keep running when the window loses focus": focus changes only flush.
    bool runInBackground = false;

  private:
    Engine& engine_;
    bool minimized_ = false;
};

}  // namespace engine
