#include "app/WindowedLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "core/DisplayPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/FrameStats.h"
#include "platform/window/GameWindow.h"

namespace app {
namespace {

// A long stall (a dragged window, a breakpoint) is one slow frame, not a jump in the game.
constexpr float kLongestFrame = 0.1f;
constexpr Uint32 kBackgroundNap = 50;  // milliseconds per frame while minimised

float SecondsSince(Uint64& last) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds =
        static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    return seconds;
}

double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The frame cap holds without vsync too (some X servers have none): the loop waits out the
// rest of the frame, on a schedule (see NextFrameDue), instead of spinning.
void WaitOutFrame(double& due, float shortestFrame) {
    const double now = NowSeconds();
    due = engine::NextFrameDue(due, shortestFrame, now);
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
}

}  // namespace

bool RunWindowed(engine::Engine& engine, const BetweenFrames& betweenFrames, bool frameStats,
                 int speed) {
    engine::GameWindow window(engine);
    std::string error;
    engine::WindowOptions options;
    options.qualityKey = display_prefs::kGraphicsQuality;
    options.displayKeys = display_prefs::Keys();
    if (!window.Open(options, error)) {
        engine::LogError("no window: {} (run with --headless where there is no display)", error);
        return false;
    }
    engine.screenshot = [&window](const std::filesystem::path& file, std::string& why) {
        return window.Screenshot(file, why);
    };
    // The system's browser gets the address as its one argument; no shell sees it.
    engine.device.urlOpener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            engine::LogWarn("could not open {}: {}", url, SDL_GetError());
    };
    engine.device.FollowWallClock();
    engine::render::FrameStats stats;
    // A frame's CPU runs from its start to the next one's, so what the GL driver's threads do
    // while the loop waits is counted too.
    double cpuAtFrameStart = engine::render::FrameStats::ProcessCpuMs();
    Uint64 last = SDL_GetPerformanceCounter();
    double frameDue = NowSeconds();
    while (!engine.QuitRequested()) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        window.PollEvents();
        if (engine.QuitRequested()) break;
        const float delta = std::min(SecondsSince(last), kLongestFrame);
        // Faster than normal: the frames in between run without being drawn.
        bool goOnEarly = true;
        for (int extra = 1; extra < speed && goOnEarly && !engine.QuitRequested(); ++extra) {
            engine.Tick(delta);
            goOnEarly = !betweenFrames || betweenFrames();
            window.PollEvents();
        }
        if (!goOnEarly || engine.QuitRequested()) break;
        engine.Tick(delta);
        const std::string scene = engine.scenes.ActiveSceneName();
        double drawMs = 0.0;
        bool drawn = false;
        if (window.minimized()) {
            SDL_Delay(kBackgroundNap);
        } else {
            const double drawStart = engine::render::FrameStats::ProcessCpuMs();
            drawn = window.DrawFrame(delta);
            window.Present();
            drawMs = engine::render::FrameStats::ProcessCpuMs() - drawStart;
        }
        const bool goOn = !betweenFrames || betweenFrames();
        Uint64 workEnd = frameStart;
        window.FrameDone(SecondsSince(workEnd));
        WaitOutFrame(frameDue,
                     engine::ShortestFrameSeconds(window.displaySettings().frameCap, drawn));
        const double cpuNow = engine::render::FrameStats::ProcessCpuMs();
        const Uint64 frameEnd = SDL_GetPerformanceCounter();
        if (frameStats)
            stats.Add(scene, cpuNow - cpuAtFrameStart, drawMs,
                      static_cast<double>(frameEnd - frameStart) * 1e3 /
                          static_cast<double>(SDL_GetPerformanceFrequency()),
                      drawn);
        cpuAtFrameStart = cpuNow;
        if (!goOn) break;
    }
    if (frameStats) std::cout << stats.Report() << std::flush;
    engine.screenshot = nullptr;
    engine.device.urlOpener = nullptr;
    engine.FlushSavedState();
    return true;
}

}  // namespace app
