// The cheapest possible frame: an SDL2 window with an OpenGL 3.3 core context that clears and
// presents at 60 Hz and does nothing else. It is the yardstick for the game's frames (the
// frame-stats script divides the game's CPU per frame by this one's) and for its start-up.
//
//   bench_empty_window [--seconds S] [--size WxH] [--first-frame | --mark-first-frame]
//
// Prints one "frame-stats" line in the game's own format when it ends; with --first-frame it
// ends right after the first presented frame and prints "first-frame ms=..." (the time from
// the start of the program to that frame on screen); --mark-first-frame prints that line and
// goes on (the start-up benchmark reads the peak memory then and stops it).
#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

namespace {

struct Options {
    double seconds = 10.0;
    int width = 1280;
    int height = 720;
    bool firstFrame = false;
    bool markFirstFrame = false;
};

bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--first-frame") {
            out.firstFrame = true;
        } else if (arg == "--mark-first-frame") {
            out.markFirstFrame = true;
        } else if (arg == "--seconds" && hasValue) {
            out.seconds = std::atof(argv[++i]);
        } else if (arg == "--size" && hasValue &&
                   std::sscanf(argv[++i], "%dx%d", &out.width, &out.height) == 2) {
        } else {
            std::fprintf(stderr,
                         "usage: %s [--seconds S] [--size WxH] [--first-frame | "
                         "--mark-first-frame]\n",
                         argv[0]);
            return false;
        }
    }
    return out.width > 0 && out.height > 0 && out.seconds > 0.0;
}

// CPU time of the whole process (every thread, the GL driver's included), in milliseconds.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * values.size()));
    return values[at];
}

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    glewExperimental = GL_TRUE;
    glewInit();

    constexpr double kFrameMs = 1000.0 / 60.0;
    // Frames after the first two seconds, as the game's steady figures count them.
    constexpr double kSettleSeconds = 2.0;
    std::vector<double> cpuPerFrame, steadyCpu;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 begin = SDL_GetPerformanceCounter();
    bool running = true;
    // Each frame's CPU runs from its start to the next one's, so work the driver's threads
    // do while the loop sleeps is counted too.
    double cpuAtFrameStart = ProcessCpuMs();
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        glViewport(0, 0, options.width, options.height);
        glClearColor(0.11f, 0.09f, 0.07f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if ((options.firstFrame || options.markFirstFrame) && cpuPerFrame.empty()) {
            glFinish();
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
            std::printf("first-frame ms=%.1f\n", ms);
            std::fflush(stdout);
            if (options.firstFrame) break;
        }
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * 1e3 / frequency;
        if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - begin) / frequency;
        if (elapsed >= options.seconds) running = false;
        const double cpuNow = ProcessCpuMs();
        cpuPerFrame.push_back(cpuNow - cpuAtFrameStart);
        if (elapsed >= kSettleSeconds) steadyCpu.push_back(cpuNow - cpuAtFrameStart);
        cpuAtFrameStart = cpuNow;
    }
    if (!options.firstFrame)
        std::printf(
            "frame-stats scene=EmptyWindow frames=%zu cpu_ms_mean=%.3f cpu_ms_p95=%.3f "
            "draw_ms_mean=%.3f draw_ms_p95=%.3f steady_frames=%zu steady_cpu_ms_mean=%.3f "
            "steady_cpu_ms_p95=%.3f\n",
            cpuPerFrame.size(), Mean(cpuPerFrame), Percentile(cpuPerFrame, 0.95), Mean(cpuPerFrame),
            Percentile(cpuPerFrame, 0.95), steadyCpu.size(), Mean(steadyCpu),
            Percentile(steadyCpu, 0.95));
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
