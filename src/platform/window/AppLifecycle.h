#pragma once
// Turns what happens to the window into the application's life: minimising is going to the
// background and restoring is coming back (the app-open ad listens to that), while a change
// of focus only flushes the saved state and tells the music. Closing saves and quits.
namespace engine {

class Engine;

enum class WindowSignal { Minimized, Restored, FocusGained, FocusLost, CloseRequested };

class AppLifecycle {
  public:
    explicit AppLifecycle(Engine& engine) : engine_(engine) {}

    void Handle(WindowSignal signal);
    bool minimized() const { return minimized_; }

  private:
    Engine& engine_;
    bool minimized_ = false;
};

}  // namespace engine
