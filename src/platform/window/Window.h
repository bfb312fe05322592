#pragma once
// The game's one window: SDL2 with an OpenGL 3.3 core context, resizable, shown windowed,
// full screen or borderless full screen, with or without vsync.
#include <string>

#include <glm/glm.hpp>

#include "platform/window/DisplaySettings.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Savanna Hunt";
    int width = 1280;
    int height = 720;
    // Where the graphics quality is saved (an int 0..2); absent, the first run chooses it.
    // Empty: the quality is chosen anew every run and never saved.
    std::string qualityKey;
    // Where the display settings are saved; empty keys keep their defaults.
    DisplaySettingKeys displayKeys;
};

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with the reason in error when there is no display or no usable OpenGL.
    bool Open(const WindowOptions& options, std::string& error);
    bool isOpen() const { return window_ != nullptr; }

    // Full screen takes the display's own resolution; borderless covers the desktop.
    void SetMode(DisplayMode mode);
    DisplayMode mode() const { return mode_; }
    void SetVsync(bool on);
    // Sets the window's size in screen units (automation takes pictures at several sizes).
    void Resize(int width, int height);

    // Size in pixels of what OpenGL draws (differs from the window size on high-DPI screens).
    glm::ivec2 DrawableSize() const;
    // Size in the units of mouse events.
    glm::ivec2 WindowSize() const;
    void Swap();
    unsigned windowId() const;

  private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    DisplayMode mode_ = DisplayMode::Windowed;
    bool sdlStarted_ = false;
};

}  // namespace engine
