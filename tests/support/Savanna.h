#pragma once
// Runs the real program for a test: its exit code and everything it printed, with a time limit
// so a hang fails the test instead of hanging it; optionally a signal once a line appeared.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

struct SavannaRun {
    int exitCode = -1;   // -1: killed after the time limit
    std::string output;  // stdout and stderr together
};

struct SignalPlan {
    int signal = SIGINT;
    std::string afterText;  // sent once the output holds this
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program at `program` (a copy of the game somewhere else, say).
inline SavannaRun RunProgram(const std::string& program, std::vector<std::string> args,
                             int limitSeconds = 60,
                             std::optional<SignalPlan> signal = std::nullopt) {
    args.insert(args.begin(), program);
    char pattern[] = "/tmp/savanna-run-XXXXXX";
    const int outFd = ::mkstemp(pattern);
    const std::filesystem::path outFile = pattern;
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(outFd, STDERR_FILENO);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(outFd);
    SavannaRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    bool signalled = false;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        if (signal && !signalled &&
            ReadWhole(outFile).find(signal->afterText) != std::string::npos) {
            ::kill(pid, signal->signal);
            signalled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.output = ReadWhole(outFile);
    std::filesystem::remove(outFile);
    return run;
}

inline SavannaRun RunSavanna(std::vector<std::string> args, int limitSeconds = 60,
                             std::optional<SignalPlan> signal = std::nullopt) {
    return RunProgram(SAVANNA_BINARY, std::move(args), limitSeconds, std::move(signal));
}

}  // namespace test
