#include "platform/window/GameWindow.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/log/StartupTrace.h"
#include "platform/render/GlErrors.h"
#include "platform/render/PassTimes.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// A screenshot needs a frame drawn twice over so every buffer has settled.
constexpr int kFramesBeforeScreenshot = 2;

// The camera's turn about y (0 looks along +z, clockwise from above), for the minimap.
float ViewYaw(const render::FrameScene& scene) {
    if (!scene.hasView) return 0.0f;
    const glm::vec3 forward = scene.view.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

}  // namespace

GameWindow* gOpenWindow = nullptr;

GameWindow::GameWindow(Engine& engine) : engine_(engine), lifecycle_(engine), input_(engine) {}

GameWindow::~GameWindow() {
    ui::SetScreenArea({});  // headless again
    if (gOpenWindow == this) gOpenWindow = nullptr;
}

GameWindow* GameWindow::Open() {
    return gOpenWindow;
}

void GameWindow::QueueClick(glm::vec2 referencePoint) {
    const glm::vec2 pixels = CurrentScale().ToPixels(referencePoint);
    const glm::vec2 perPoint = glm::vec2(window_.DrawableSize()) /
                               glm::max(glm::vec2(window_.WindowSize()), glm::vec2(1.0f));
    const glm::ivec2 at = glm::ivec2(glm::round(pixels / perPoint));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = window_.windowId();
    move.motion.x = at.x;
    move.motion.y = at.y;
    SDL_PushEvent(&move);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window_.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
    }
}

bool GameWindow::QueueKey(const std::string& key, bool down) {
    const SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
    if (code == SDLK_UNKNOWN) return false;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window_.windowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    SDL_PushEvent(&e);
    return true;
}

// The UI scale of the first frame, when it can be told before the window opens: a window of
// the saved size (or the one asked for) at the saved UI scale. Full screen takes the display's
// size, known only once SDL runs.
std::optional<float> GameWindow::ExpectedUiScale(const WindowOptions& options) {
    if (!engine_.prefs) return std::nullopt;
    const DisplaySettings wanted = displayReader_->Read(*engine_.prefs);
    if (wanted.mode != DisplayMode::Windowed) return std::nullopt;
    const glm::vec2 size = wanted.resolution.empty()
                               ? glm::vec2(options.width, options.height)
                               : glm::vec2(wanted.resolution.width, wanted.resolution.height);
    return render::UiScale(size, static_cast<float>(wanted.uiScale) / 100.0f).scale();
}

bool GameWindow::Open(const WindowOptions& options, std::string& error) {
    displayReader_.emplace(options.displayKeys);
    // The fonts take as long to make as the window takes to open: both at once.
    if (const std::optional<float> scale = ExpectedUiScale(options)) imgui_.BuildFontsAhead(*scale);
    if (!window_.Open(options, error)) return false;
    startup_trace::Mark("window open");
    if (!imgui_.Init(error)) return false;
    startup_trace::Mark("ui drawing ready");
    world_.Init(engine_.art);
    ui_.SetPictures(engine_.art.paintPicture);
    quality_.emplace(engine_.prefs.get(), options.qualityKey);
    qualityKey_ = options.qualityKey;
    world_.SetQuality(render::RenderQuality::ForLevel(quality_->level()));
    collector_.particles().SetLooks(engine_.art.particleLook);
    ApplyDisplaySettings(true);
    render::DrainGlErrors("start-up");
    startup_trace::Mark("window settings applied");
    gOpenWindow = this;
    return true;
}

render::UiScale GameWindow::CurrentScale() const {
    return render::UiScale(glm::vec2(window_.DrawableSize()),
                           static_cast<float>(display_.uiScale) / 100.0f);
}

// The settings are read every frame (a handful of lookups in memory), so a change saved by
// the settings panel, a command or a script shows on the next frame.
void GameWindow::ApplyDisplaySettings(bool force) {
    if (!displayReader_ || !engine_.prefs) return;
    const DisplaySettings wanted = displayReader_->Read(*engine_.prefs);
    if (!force && wanted == display_) return;
    if (force || wanted.mode != display_.mode) window_.SetMode(wanted.mode);
    if (force || wanted.vsync != display_.vsync) window_.SetVsync(wanted.vsync);
    if (wanted.uiScale != display_.uiScale || wanted.textSize != display_.textSize) exposed_ = true;
    ui_.SetTextScale(static_cast<float>(wanted.textSize) / 100.0f);
    // A saved size is the windowed size; full screen keeps the display's own.
    if (!wanted.resolution.empty() && (force || wanted.resolution != display_.resolution) &&
        wanted.mode == DisplayMode::Windowed)
        window_.Resize(wanted.resolution.width, wanted.resolution.height);
    lifecycle_.runInBackground = wanted.runInBackground;
    display_ = wanted;
}

// A level saved by the settings panel (or a command) is used at once and ends any choosing.
void GameWindow::ApplySavedQuality() {
    if (!quality_ || !engine_.prefs || qualityKey_.empty()) return;
    const std::optional<SavedState::Value> raw = engine_.prefs->Raw(qualityKey_);
    const auto* level = raw ? std::get_if<std::int32_t>(&*raw) : nullptr;
    if (!level || *level < render::RenderQuality::kLow || *level > render::RenderQuality::kHigh)
        return;
    if (*level == world_.quality().level && !quality_->choosing()) return;
    quality_->Use(*level);
    world_.SetQuality(render::RenderQuality::ForLevel(*level));
    exposed_ = true;
}

// F11 goes between the window and borderless full screen (or back from full screen), and the
// choice is saved like any other.
void GameWindow::ToggleFullscreen() {
    const DisplayMode next =
        window_.mode() == DisplayMode::Windowed ? DisplayMode::Borderless : DisplayMode::Windowed;
    const std::string& key = displayReader_ ? displayReader_->keys().mode : std::string();
    if (key.empty() || !engine_.prefs) {
        window_.SetMode(next);
        return;
    }
    engine_.prefs->SetInt(key, static_cast<int>(next));
}

void GameWindow::PollEvents() {
    const render::UiScale scale = CurrentScale();
    const glm::vec2 windowSize = glm::max(glm::vec2(window_.WindowSize()), glm::vec2(1.0f));
    const glm::vec2 pixelsPerPoint = glm::vec2(window_.DrawableSize()) / windowSize;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            lifecycle_.Handle(WindowSignal::CloseRequested);
        else if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.windowId())
            HandleWindowEvent(event.window.event);
        else
            input_.Handle(event, scale, pixelsPerPoint);
    }
    if (input_.fullscreenRequested) {
        input_.fullscreenRequested = false;
        ToggleFullscreen();
    }
    ApplyDisplaySettings(false);
    ApplySavedQuality();
    UpdateScreenArea();
    input_.BeforeTick();
}

// The UI lays itself out over the whole window, whatever its shape; the device's screen is
// the window's drawable, so projections onto it (markers over things in the world) match the
// picture.
void GameWindow::UpdateScreenArea() {
    const render::UiScale scale = CurrentScale();
    const glm::vec2 pixels = scale.windowPixels();
    engine_.device.screenSize = glm::max(glm::ivec2(pixels), glm::ivec2(1));
    const glm::vec2 a = scale.ToReference({0.0f, pixels.y});
    const glm::vec2 b = scale.ToReference({pixels.x, 0.0f});
    ui::SetScreenArea({glm::min(a, b), glm::max(a, b)});
}

void GameWindow::HandleWindowEvent(int windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            lifecycle_.Handle(WindowSignal::Minimized);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            lifecycle_.Handle(WindowSignal::Restored);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.ReleaseAll();
            lifecycle_.Handle(WindowSignal::FocusLost);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            lifecycle_.Handle(WindowSignal::FocusGained);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            lifecycle_.Handle(WindowSignal::CloseRequested);
            break;
        default:
            break;
    }
}

bool GameWindow::DrawFrame(float realDelta) {
    realTime_ += realDelta;
    worldTime_ += engine_.time.deltaTime();
    const glm::ivec2 size = window_.DrawableSize();
    if (framesDrawn_ == 0) startup_trace::Mark("first frame updated");
    render::pass_times::Begin();
    collector_.Collect(engine_.world, world_.models(), engine_.time.deltaTime(), worldTime_,
                       scene_);
    render::pass_times::Mark("collect");
    // The UI is laid out first (cheap, no drawing), so the whole frame can be compared with
    // the one on screen before any pixel is drawn.
    const render::UiScale scale = CurrentScale();
    imgui_.BeginFrame(glm::vec2(size), realDelta, scale.scale());
    ui_.Draw(engine_.world, scale, imgui_.drawList(), imgui_, realTime_, ViewYaw(scene_));
    imgui_.FinishFrame();
    render::pass_times::Mark("ui layout");
    if (framesDrawn_ == 0) startup_trace::Mark("first frame laid out");
    next_.Clear();
    next_.AddViewport(size);
    next_.AddWorld(scene_);
    // The UI by what it drew, not by its draw data, which changes when an object that stood
    // still turns into a cached picture of itself.
    next_.Add(ui_.drawnSignature());
    drewThisFrame_ = exposed_ || framesDrawn_ < kFramesBeforeScreenshot || !(next_ == shown_);
    if (!drewThisFrame_) return false;
    std::swap(shown_, next_);
    exposed_ = false;
    world_.Draw(scene_, size);
    if (framesDrawn_ == 0) startup_trace::Mark("first world drawn");
    render::pass_times::Begin();
    imgui_.RenderFrame();
    render::pass_times::Mark("ui");
    if (framesDrawn_ == 0) startup_trace::Mark("first ui drawn");
    glErrors_ += render::DrainGlErrors("frame " + std::to_string(framesDrawn_));
    ++framesDrawn_;
    return true;
}

void GameWindow::Present() {
    render::pass_times::Begin();
    if (drewThisFrame_) window_.Swap();
    render::pass_times::Mark("swap");
    if (drewThisFrame_ && framesDrawn_ == 1) startup_trace::Mark("first frame presented");
}

void GameWindow::FrameDone(float workSeconds) {
    if (!quality_ || !quality_->choosing() || !drewThisFrame_ || !scene_.hasView) return;
    quality_->AddWorldFrame(workSeconds);
    if (quality_->level() != world_.quality().level)
        world_.SetQuality(render::RenderQuality::ForLevel(quality_->level()));
}

bool GameWindow::Screenshot(const std::filesystem::path& file, std::string& error) {
    // Redraw without advancing anything: the picture is the frame the player sees now.
    while (framesDrawn_ < kFramesBeforeScreenshot) {
        DrawFrame(0.0f);
        Present();
    }
    collector_.Collect(engine_.world, world_.models(), 0.0f, worldTime_, scene_);
    const glm::ivec2 size = window_.DrawableSize();
    world_.Draw(scene_, size);
    const render::UiScale scale = CurrentScale();
    imgui_.BeginFrame(glm::vec2(size), 0.0f, scale.scale());
    ui_.Draw(engine_.world, scale, imgui_.drawList(), imgui_, realTime_, ViewYaw(scene_));
    imgui_.EndFrame();
    glErrors_ += render::DrainGlErrors("screenshot");
    if (glErrors_ > glErrorsAtLastShot_) {
        error = std::to_string(glErrors_ - glErrorsAtLastShot_) +
                " OpenGL error(s) were reported since the last screenshot (see the log)";
        glErrorsAtLastShot_ = glErrors_;
        return false;
    }
    if (!render::WriteBackBufferPng(file, size, error)) return false;
    LogInfo("screenshot: {} ({}x{})", file.string(), size.x, size.y);
    return true;
}

}  // namespace engine
