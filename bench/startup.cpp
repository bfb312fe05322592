// Start-up to the first drawn frame, and the peak memory at that frame, of the game against an
// empty SDL2 + GL 3.3 window (bench_empty_window), under one X server. Runs of the two take
// turns (the one that goes first alternates); each pair gives a ratio (game ÷ empty window),
// and the smallest and the median are printed as `ratio` lines.
//
//   bench_startup [--blocks N] [--game PATH] [--empty PATH]
//
// Without a DISPLAY it runs itself again under xvfb-run at 1280x720. The game starts as a
// returning player's does (a saved state from an earlier run, the logo scene, offline) with an
// automation script that prints a line after the first frame is presented; the empty window
// prints one after its first frame too. Time is from fork to that line on the pipe; memory is
// the child's VmHWM (peak resident set) read from /proc when the line arrives, with what is
// resident then split into pages of files (programs, libraries) and anonymous pages. SDL's dummy
// audio driver stands in for a sound card, so the game's sound starts as it would with one.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Interleaved.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    int blocks = 8;
    fs::path game;
    fs::path empty;
};

struct FirstFrame {
    double seconds = 0.0;
    double peakMiB = 0.0;
    // What is resident then: pages of files (the programs and their libraries: Mesa, LLVM)
    // and anonymous pages (the heap, GL buffers and textures, compiled shaders).
    double fileMiB = 0.0;
    double anonMiB = 0.0;
};

bool ParseOptions(int argc, char** argv, Options& out) {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    out.game = bin.parent_path() / "savanna";
    out.empty = bin / "bench_empty_window";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--blocks" && hasValue) {
            out.blocks = std::atoi(argv[++i]);
        } else if (arg == "--game" && hasValue) {
            out.game = argv[++i];
        } else if (arg == "--empty" && hasValue) {
            out.empty = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--blocks N] [--game PATH] [--empty PATH]\n", argv[0]);
            return false;
        }
    }
    return out.blocks > 0;
}

// The memory of a running process, in MiB, from /proc; zeros when it cannot be read.
void ReadMemory(pid_t pid, FirstFrame& into) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string line;
    auto field = [&](const char* name, double& value) {
        const std::string key = std::string(name) + ":";
        if (line.rfind(key, 0) == 0) value = std::atof(line.c_str() + key.size()) / 1024.0;
    };
    while (std::getline(status, line)) {
        field("VmHWM", into.peakMiB);
        field("RssFile", into.fileMiB);
        field("RssAnon", into.anonMiB);
    }
}

// Starts argv with its output on a pipe, waits for a line starting with "first-frame", then
// stops it. Nothing when it ends or fails before that line.
std::optional<FirstFrame> RunToFirstFrame(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::optional<FirstFrame> result;
    FILE* lines = fdopen(out[0], "r");
    char buffer[512];
    while (lines && std::fgets(buffer, sizeof buffer, lines)) {
        if (std::string(buffer).rfind("first-frame", 0) != 0) continue;
        const auto now = std::chrono::steady_clock::now();
        result = FirstFrame{std::chrono::duration<double>(now - started).count()};
        ReadMemory(pid, *result);
        break;
    }
    kill(pid, SIGTERM);
    if (lines) std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

void PrintRatio(const std::string& name, const std::vector<double>& game,
                const std::vector<double>& empty, const char* unit, double goal) {
    const bench::Ratio r = bench::Ratios({game, empty});
    fmt::print(
        "ratio {}: min {:.2f}x median {:.2f}x (game {:.1f} {}, empty window {:.1f} {}, "
        "medians; goal <= {:.1f}x: {})\n",
        name, r.min, r.median, bench::Median(game), unit, bench::Median(empty), unit, goal,
        r.median <= goal ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!std::getenv("DISPLAY")) {
        std::vector<char*> again = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                    const_cast<char*>("-s"),
                                    const_cast<char*>("-screen 0 1280x720x24")};
        for (int i = 0; i < argc; ++i) again.push_back(argv[i]);
        again.push_back(nullptr);
        execvp("xvfb-run", again.data());
        std::perror("bench_startup: xvfb-run");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const fs::path work = fs::temp_directory_path() / fmt::format("bench-startup-{}", getpid());
    fs::create_directories(work);
    const fs::path script = work / "first-frame.script";
    std::ofstream(script) << "echo first-frame\nwait 60\nquit\n";
    const std::vector<std::string> game = {options.game.string(),    "--offline", "--data-dir",
                                           (work / "data").string(), "--script",  script.string()};
    const std::vector<std::string> empty = {options.empty.string(), "--mark-first-frame",
                                            "--seconds", "60"};

    // An untimed first run of each: the saved state exists, and both are in the page cache.
    if (!RunToFirstFrame(game) || !RunToFirstFrame(empty)) {
        std::fprintf(stderr, "bench_startup: %s or %s showed no first frame\n",
                     options.game.c_str(), options.empty.c_str());
        fs::remove_all(work);
        return 1;
    }
    std::vector<double> gameSeconds, emptySeconds, gameMiB, emptyMiB;
    std::vector<double> gameFile, gameAnon, emptyFile, emptyAnon;
    for (int i = 0; i < options.blocks; ++i) {
        std::optional<FirstFrame> g, e;
        if (i % 2 == 0) {
            g = RunToFirstFrame(game);
            e = RunToFirstFrame(empty);
        } else {
            e = RunToFirstFrame(empty);
            g = RunToFirstFrame(game);
        }
        if (!g || !e) continue;
        gameSeconds.push_back(g->seconds * 1e3);
        emptySeconds.push_back(e->seconds * 1e3);
        gameMiB.push_back(g->peakMiB);
        emptyMiB.push_back(e->peakMiB);
        gameFile.push_back(g->fileMiB);
        gameAnon.push_back(g->anonMiB);
        emptyFile.push_back(e->fileMiB);
        emptyAnon.push_back(e->anonMiB);
    }
    fs::remove_all(work);
    PrintRatio("start-up to the first frame", gameSeconds, emptySeconds, "ms", 1.5);
    PrintRatio("peak memory at the first frame", gameMiB, emptyMiB, "MiB", 1.5);
    fmt::print(
        "resident at the first frame (medians): game {:.1f} MiB of files + {:.1f} MiB "
        "anonymous, empty window {:.1f} + {:.1f} MiB\n",
        bench::Median(gameFile), bench::Median(gameAnon), bench::Median(emptyFile),
        bench::Median(emptyAnon));
    return gameSeconds.empty() ? 1 : 0;
}
