#pragma once
// What each frame cost, by the scene it showed: the frames presented, how many of them were
// drawn anew (a still screen is shown again without drawing), and the process's CPU time per
// frame and inside drawing (mean and 95th percentile, in milliseconds). `--frame-stats` prints
// it when the game ends. The same CPU figures and the frame rate are also given for the scene's
// steady frames: those after its first seconds, when loading, first-time shader builds and
// entry animations are over (a still menu, play under way).
#include <cstddef>
#include <string>
#include <vector>

namespace engine::render {

class FrameStats {
  public:
    struct Summary {
        std::string scene;
        size_t frames = 0;
        size_t drawn = 0;
        double cpuMean = 0.0, cpuP95 = 0.0;
        double drawMean = 0.0, drawP95 = 0.0;
        double fps = 0.0;  // frames presented per second of real time
        size_t steadyFrames = 0;
        double steadyCpuMean = 0.0, steadyCpuP95 = 0.0;
        double steadyFps = 0.0;
    };
    // Frames within this much real time of a scene's first are not steady yet.
    static constexpr double kSettleMs = 2000.0;

    void Add(const std::string& scene, double cpuMs, double drawMs, double realMs, bool drawn);
    // In the order the scenes were first shown.
    std::vector<Summary> Summaries() const;
    // One "frame-stats scene=... frames=..." line per scene.
    std::string Report() const;

    // CPU time of the whole process (every thread, the GL driver's included), in ms.
    static double ProcessCpuMs();

  private:
    struct Samples {
        std::string scene;
        std::vector<double> cpu, draw, steadyCpu;
        size_t drawn = 0;
        double realMs = 0.0, steadyRealMs = 0.0;
    };
    std::vector<Samples> scenes_;
};

}  // namespace engine::render
