#pragma once
// The game on screen: the window, its events (the application's life and the player's
// input), and drawing the world with the UI on top. It also takes the automation's
// screenshots.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/FrameScene.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/QualityChooser.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/window/AppLifecycle.h"
#include "platform/window/InputRouter.h"
#include "platform/window/Window.h"

namespace engine {

class Engine;

class GameWindow {
  public:
    explicit GameWindow(Engine& engine);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with the reason when there is no display or OpenGL 3.3 cannot be had.
    bool Open(const WindowOptions& options, std::string& error);

    // Handles every waiting window and input event, then sets the frame's axes.
    void PollEvents();
    // Draws the world and the UI into the back buffer, unless the frame would look exactly
    // like the one on screen (a still menu, a paused panel). realDelta is this frame's real
    // time. True when it drew.
    bool DrawFrame(float realDelta);
    // Shows what DrawFrame drew; a still frame leaves the screen as it is.
    void Present();
    // The frame's work took workSeconds (before waiting for the next frame): while the
    // graphics quality is being chosen, frames that drew the world are measured.
    void FrameDone(float workSeconds);
    // Draws the current frame again and writes it as a PNG. Fails when a GL error was
    // reported since the last screenshot, so a broken frame never passes as a picture.
    bool Screenshot(const std::filesystem::path& file, std::string& error);

    bool minimized() const { return lifecycle_.minimized(); }
    // The display settings in force (read from the saved state every frame).
    const DisplaySettings& displaySettings() const { return display_; }

    // The window that is open now, for automation commands; nullptr when headless.
    static GameWindow* Open();
    // Queues a real left click (motion, press, release) at a point in reference pixels; the
    // next PollEvents handles it like the mouse's own.
    void QueueClick(glm::vec2 referencePoint);
    // Queues a real key event (a key by its lower-case name, "left shift", "w"); false for a
    // name SDL has no key for.
    bool QueueKey(const std::string& key, bool down);
    void Resize(int width, int height) { window_.Resize(width, height); }
    int glErrorCount() const { return glErrors_; }
    // Frames drawn anew since the window opened (a still screen is not drawn again).
    int framesDrawn() const { return framesDrawn_; }
    const render::WorldRenderer& worldRenderer() const { return world_; }

  private:
    std::optional<float> ExpectedUiScale(const WindowOptions& options);
    void HandleWindowEvent(int windowEvent);
    void UpdateScreenArea();
    void ApplyDisplaySettings(bool force);
    void ApplySavedQuality();
    void ToggleFullscreen();
    render::UiScale CurrentScale() const;

    Engine& engine_;
    Window window_;
    AppLifecycle lifecycle_;
    InputRouter input_;
    render::ImGuiLayer imgui_;
    render::WorldRenderer world_;
    render::UiRenderer ui_;
    render::SceneCollector collector_;
    render::FrameScene scene_;
    render::FrameSignature shown_, next_;
    bool drewThisFrame_ = false;
    std::optional<render::QualityChooser> quality_;
    std::string qualityKey_;
    std::optional<DisplaySettingsReader> displayReader_;
    DisplaySettings display_;
    bool exposed_ = true;  // the screen lost its picture (first showing, uncovered, resized)
    float realTime_ = 0.0f;
    float worldTime_ = 0.0f;  // game time: the wind and idle sways stop while paused
    int framesDrawn_ = 0;
    int glErrors_ = 0;
    int glErrorsAtLastShot_ = 0;
};

}  // namespace engine
