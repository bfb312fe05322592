#include "platform/window/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The world has its own depth buffer off screen and the UI needs none: a window without
    // one lets a software rasterizer skip loading and storing it for every pass drawn there.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Debian's GLEW only knows GLX: on an EGL context it reports "no GLX display" although every
// function loaded, so that one code is not fatal.
bool LoadGlFunctions(std::string& error) {
    glewExperimental = GL_TRUE;
    const GLenum status = glewInit();
    constexpr GLenum kNoGlxDisplay = 4;
    if (status != GLEW_OK && status != kNoGlxDisplay) {
        error = std::string("cannot load OpenGL functions: ") +
                reinterpret_cast<const char*>(glewGetErrorString(status));
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
}

// Without a display SDL quietly falls back to drawing off screen: the game would run where
// nobody can see it. Only an explicit SDL_VIDEODRIVER (a test's choice) may ask for that.
bool OnRealDisplay(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((name == "offscreen" || name == "dummy") && !(requested && *requested)) {
        error = "there is no display (SDL fell back to its " + name + " driver)";
        return false;
    }
    return true;
}

}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& options, std::string& error) {
#ifdef __linux__
    // Asked before SDL starts, which would otherwise probe (and complain about) every backend.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    // Touch presses arrive as finger events; the mouse copies SDL makes of them would count
    // every finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (!OnRealDisplay(error)) {
        Close();
        return false;
    }
    RequestCoreContext();
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    if (!LoadGlFunctions(error)) {
        Close();
        return false;
    }
    LogInfo("window: {}x{}, {}", options.width, options.height,
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
    context_ = nullptr;
    window_ = nullptr;
    sdlStarted_ = false;
}

void Window::Resize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, width, height);
}

void Window::SetMode(DisplayMode mode) {
    if (!window_ || mode == mode_) return;
    Uint32 flags = 0;
    if (mode == DisplayMode::Borderless) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (mode == DisplayMode::Fullscreen) {
        // The display's current mode: no resolution change behind the player's back.
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0)
            SDL_SetWindowDisplayMode(window_, &desktop);
        flags = SDL_WINDOW_FULLSCREEN;
    }
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        LogWarn("window: cannot change the display mode: {}", SDL_GetError());
        return;
    }
    mode_ = mode;
    const glm::ivec2 size = WindowSize();
    LogInfo("window: {} ({}x{})", DisplayModeName(mode), size.x, size.y);
}

void Window::SetVsync(bool on) {
    if (!window_) return;
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0)
        LogInfo("window: vsync cannot be turned {}", on ? "on" : "off");
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size{0};
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

unsigned Window::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

}  // namespace engine
