#pragma once
// Game against bare library, measured in alternating blocks in one run, so both sides see the
// same machine load; each block pair gives one ratio (game ÷ raw) and the program prints the
// smallest and the median. The machine may be shared: the ratios, not the times, are the
// figures to compare.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Blocks {
    std::vector<double> game;  // seconds a block
    std::vector<double> raw;
};

// CPU time of this thread: a block that is put aside by the scheduler is not charged for it.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Seconds(const std::function<void()>& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

// Runs blocks pairs; the side that goes first alternates, so drift favours neither. between
// (untimed) runs after each pair.
inline Blocks Interleave(int blocks, const std::function<void()>& gameBlock,
                         const std::function<void()>& rawBlock,
                         const std::function<void()>& between = {}) {
    Blocks out;
    for (int i = 0; i < blocks; ++i) {
        if (i > 0 && between) between();
        if (i % 2 == 0) {
            out.game.push_back(Seconds(gameBlock));
            out.raw.push_back(Seconds(rawBlock));
        } else {
            out.raw.push_back(Seconds(rawBlock));
            out.game.push_back(Seconds(gameBlock));
        }
    }
    return out;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

struct Ratio {
    double min = 0.0;
    double median = 0.0;
};

inline Ratio Ratios(const Blocks& b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < b.game.size() && i < b.raw.size(); ++i)
        if (b.raw[i] > 0.0) ratios.push_back(b.game[i] / b.raw[i]);
    if (ratios.empty()) return {};
    return {*std::min_element(ratios.begin(), ratios.end()), Median(ratios)};
}

// "ratio NAME: min 1.03x median 1.07x (game 1.234 ms, raw 1.150 ms per UNIT, medians)"
inline Ratio PrintRatio(const std::string& name, const Blocks& b, int unitsPerBlock,
                        const std::string& unit) {
    const Ratio r = Ratios(b);
    fmt::print(
        "ratio {}: min {:.2f}x median {:.2f}x (game {:.4f} ms, raw {:.4f} ms a {}, medians)\n",
        name, r.min, r.median, Median(b.game) * 1e3 / unitsPerBlock,
        Median(b.raw) * 1e3 / unitsPerBlock, unit);
    return r;
}

}  // namespace bench
