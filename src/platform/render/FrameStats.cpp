/*
 * Collects raw timings for each scene and works out averages and rates only when asked. Add finds
 * or creates the scene's entry and appends to it, Summaries reduces the entries without changing
 * them, and Report prints what Summaries returns. Samples are kept for as long as the object
 * lives, so memory grows with the frames added and a summary costs a sort of a copy of them.
 */
#include "platform/render/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace engine::render {
namespace {

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double P95(std::vector<double> values) {
    // values is a copy, so sorting it leaves the stored samples in the order they were added.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Picks a real sample without interpolating: 200 values give index 190, and 10 values give
    // index 9, the largest.
    const size_t at = std::min(values.size() - 1, values.size() * 95 / 100);
    return values[at];
}

}  // namespace

void FrameStats::Add(const std::string& scene, double cpuMs, double drawMs, double realMs,
                     bool drawn) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const Samples& s) { return s.scene == scene; });
    // insert returns an iterator to the new entry, which stays valid even when the vector had to
    // reallocate.
    if (it == scenes_.end()) it = scenes_.insert(scenes_.end(), Samples{scene, {}, {}, {}, 0, 0.0});
    // Tested before this frame's time is added, so the frame that crosses the limit is still
    // unsteady: with frames of 1500 ms the first two start at 0 and 1500 and are left out, and the
    // third, at 3000, counts.
    if (it->realMs >= kSettleMs) {
        it->steadyCpu.push_back(cpuMs);
        it->steadyRealMs += realMs;
    }
    it->realMs += realMs;
    it->cpu.push_back(cpuMs);
    it->draw.push_back(drawMs);
    if (drawn) ++it->drawn;
}

std::vector<FrameStats::Summary> FrameStats::Summaries() const {
    std::vector<Summary> out;
    // Rates divide the frame count by summed real time, so 120 frames over 2000 ms give 60; a
    // scene with no time yet gives 0 instead of dividing by zero.
    for (const Samples& s : scenes_)
        out.push_back(
            {s.scene, s.cpu.size(), s.drawn, Mean(s.cpu), P95(s.cpu), Mean(s.draw), P95(s.draw),
             s.realMs > 0.0 ? static_cast<double>(s.cpu.size()) * 1e3 / s.realMs : 0.0,
             s.steadyCpu.size(), Mean(s.steadyCpu), P95(s.steadyCpu),
             s.steadyRealMs > 0.0 ? static_cast<double>(s.steadyCpu.size()) * 1e3 / s.steadyRealMs
                                  : 0.0});
    return out;
}

std::string FrameStats::Report() const {
    std::string out;
    for (const Summary& s : Summaries()) {
        char line[400];
        std::snprintf(line, sizeof line,
                      "frame-stats scene=%s frames=%zu drawn=%zu cpu_ms_mean=%.3f "
                      "cpu_ms_p95=%.3f draw_ms_mean=%.3f draw_ms_p95=%.3f fps=%.1f "
                      "steady_frames=%zu steady_cpu_ms_mean=%.3f steady_cpu_ms_p95=%.3f "
                      "steady_fps=%.1f\n",
                      s.scene.empty() ? "(none)" : s.scene.c_str(), s.frames, s.drawn, s.cpuMean,
                      s.cpuP95, s.drawMean, s.drawP95, s.fps, s.steadyFrames, s.steadyCpuMean,
                      s.steadyCpuP95, s.steadyFps);
        out += line;
    }
    return out;
}

double FrameStats::ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace engine::render
