// The real program, killed with SIGKILL while it saves, must never lose a value it reported as
// saved and must leave a store that opens cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "app/PrefsCommand.h"
#include "platform/store/SavedState.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::SavedState;

constexpr int kUsageExit = 2;

struct ProgramRun {
    bool killed = false;
    int exitCode = -1;  // when not killed
    std::string out;
};

// When to kill: `delay` after the start, or after the first line it prints.
struct KillPlan {
    std::chrono::milliseconds delay;
    bool afterFirstLine;
};

std::vector<char*> ArgvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

pid_t Spawn(std::vector<std::string> args, int stdoutFd, const fs::path& stderrFile) {
    std::vector<char*> argv = ArgvOf(args);
    int errFd = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(stdoutFd, STDOUT_FILENO);
        if (errFd >= 0) dup2(errFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (errFd >= 0) close(errFd);
    return pid;
}

int MillisUntil(Clock::time_point when) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// Runs the program with stdout on a pipe, killing it as planned; stdout is read to the end,
// so every line written before the kill is seen.
ProgramRun RunProgram(const std::vector<std::string>& args, const fs::path& stderrFile,
                      std::optional<KillPlan> kill) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    pid_t pid = Spawn(args, pipeFds[1], stderrFile);
    close(pipeFds[1]);

    ProgramRun run;
    // A hung program fails the test instead of hanging it.
    Clock::time_point giveUp = Clock::now() + std::chrono::seconds(30);
    std::optional<Clock::time_point> killAt;
    if (kill && !kill->afterFirstLine) killAt = Clock::now() + kill->delay;
    for (;;) {
        Clock::time_point deadline = killAt && !run.killed ? std::min(*killAt, giveUp) : giveUp;
        pollfd fd{pipeFds[0], POLLIN, 0};
        int ready = poll(&fd, 1, MillisUntil(deadline));
        if (ready > 0) {
            char buffer[4096];
            ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;  // end of output: the program is gone
            run.out.append(buffer, static_cast<std::size_t>(n));
            if (kill && kill->afterFirstLine && !killAt && run.out.find('\n') != std::string::npos)
                killAt = Clock::now() + kill->delay;
        }
        bool due = (killAt && Clock::now() >= *killAt) || Clock::now() >= giveUp;
        if (due && !run.killed) {
            ::kill(pid, SIGKILL);
            run.killed = true;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> ScriptArgs(const fs::path& dataDir, const fs::path& script) {
    return {SAVANNA_BINARY,   "--headless", "--data-dir",
            dataDir.string(), "--script",   script.string()};
}

class CrashSafety : public testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(SAVANNA_BINARY)) GTEST_SKIP() << SAVANNA_BINARY << " is not built";
    }

    // Skips the test when this build of the program has no script runner yet.
    void SkipWithoutScripts(const ProgramRun& run) {
        if (!run.killed && run.exitCode == kUsageExit)
            GTEST_SKIP() << "the program rejects --script: " << ReadText(stderr_);
    }

    test::TempDir work_;
    fs::path data_ = work_ / "data";
    fs::path script_ = work_ / "script.txt";
    fs::path stderr_ = work_ / "stderr.txt";
};

TEST_F(CrashSafety, ValueSetByAScriptIsReadByThePrefsCommand) {
    std::ofstream(script_) << "pref-set Coins int 77\nquit\n";
    ProgramRun run = RunProgram(ScriptArgs(data_, script_), stderr_, std::nullopt);
    SkipWithoutScripts(run);
    if (IsSkipped()) return;
    ASSERT_FALSE(run.killed);
    ASSERT_EQ(run.exitCode, 0) << ReadText(stderr_);

    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand({"get", "Coins", "--data-dir", data_.string()}, out, err), 0);
    EXPECT_EQ(out.str(), "77\n") << err.str();
}

// Key i of round r: its type cycles int, float, string; its value is new every round, so every
// round really writes. Floats are quarter steps, exact in a float and in short decimal text.
SavedState::Value RoundValue(int round, int i) {
    switch (i % 3) {
        case 0:
            return static_cast<std::int32_t>(round * 100000 + i);
        case 1:
            return static_cast<float>(round) + static_cast<float>(i) * 0.25f;
        default:
            return "r" + std::to_string(round) + "k" + std::to_string(i);
    }
}

constexpr const char* kKindNames[] = {"int", "float", "string"};

void WriteRoundScript(const fs::path& script, int round, int keys) {
    std::ofstream out(script);
    for (int i = 0; i < keys; ++i) {
        SavedState::Value value = RoundValue(round, i);
        out << "pref-set Key" << i << ' ' << kKindNames[value.index()] << ' ' << FormatValue(value)
            << "\nsave\necho saved Key" << i << '\n';
    }
    out << "quit\n";
}

// How many keys the program reported saved: "saved Key0", "saved Key1", ... in order.
int ConfirmedKeys(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    int confirmed = 0;
    while (std::getline(lines, line) && !lines.eof()) {
        if (line == "saved Key" + std::to_string(confirmed)) ++confirmed;
    }
    return confirmed;
}

// What each key may hold on disk: a key reported saved holds its new value; the one after it
// may or may not have been committed before the kill; the rest hold what they held before.
using Possible = std::map<int, std::set<std::optional<SavedState::Value>>>;

void ExpectRound(Possible& possible, const SavedState& state, int round, int keys, int confirmed) {
    for (int i = 0; i < keys; ++i) {
        if (i < confirmed) possible[i] = {RoundValue(round, i)};
        if (i == confirmed) possible[i].insert(RoundValue(round, i));

        std::optional<SavedState::Value> actual = state.Raw(engine::IndexedKey("Key", i));
        if (!possible[i].contains(actual)) {
            ADD_FAILURE() << "Key" << i << " holds "
                          << (actual ? FormatValue(*actual) : std::string("nothing")) << "; "
                          << confirmed << " keys were reported saved";
            return;  // one broken key says enough
        }
        possible[i] = {actual};  // what is on disk now is the start of the next round
    }
}

// One data directory for all rounds: the store grows, passes through WAL checkpoints, and
// every start-up recovers the journal the previous kill left behind.
// SAVANNA_SIGKILL_ROUNDS (scripts/sigkill-rounds) asks for a longer run with no time budget.
TEST_F(CrashSafety, KilledWhileSavingLosesNothingReportedSaved) {
    const char* asked = std::getenv("SAVANNA_SIGKILL_ROUNDS");
    const int kRounds = asked ? std::max(1, std::atoi(asked)) : 300;
    constexpr int kKeys = 3000;
    // Rounds stop early on a slow machine, unless a long run was asked for.
    const std::chrono::seconds kBudget{asked ? 24 * 3600 : 45};
    const unsigned seed = 20261223;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(2, 100);
    std::uniform_int_distribution<int> fromStart(0, 4);  // 1 in 5 may land in start-up

    Possible possible;
    for (int i = 0; i < kKeys; ++i) possible[i] = {std::nullopt};
    int rounds = 0;
    int kills = 0;
    Clock::time_point start = Clock::now();
    for (int round = 0; round < kRounds && Clock::now() - start < kBudget; ++round, ++rounds) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        WriteRoundScript(script_, round, kKeys);
        KillPlan plan{std::chrono::milliseconds(delayMs(random)), fromStart(random) != 0};
        ProgramRun run = RunProgram(ScriptArgs(data_, script_), stderr_, plan);
        if (round == 0) SkipWithoutScripts(run);
        if (IsSkipped()) return;
        int confirmed = ConfirmedKeys(run.out);
        if (!run.killed) {
            ASSERT_EQ(run.exitCode, 0) << ReadText(stderr_);
            ASSERT_EQ(confirmed, kKeys) << "a finished run saved everything";
        }
        kills += run.killed;

        test::LogCapture log;
        std::unique_ptr<SavedState> state = SavedState::Open(data_ / engine::kSavedStateFileName);
        ASSERT_TRUE(log.Problems().empty()) << log.Problems()[0].text;
        ASSERT_FALSE(state->File().empty());
        ExpectRound(possible, *state, round, kKeys, confirmed);
        if (HasFailure()) return;
    }
    for (const auto& entry : fs::directory_iterator(data_))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
    RecordProperty("rounds", rounds);
    RecordProperty("kills", kills);
    std::cout << rounds << " rounds, " << kills << " killed while running\n";
}

}  // namespace
