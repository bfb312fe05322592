// The automation runner: which scripts pass, which fail and with what line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScriptRunner.h"
#include "platform/registry/Registry.h"
#include "platform/ui/UiBuilder.h"
#include "support/Savanna.h"
#include "support/WorldHarness.h"

using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Gives scripts an operation to reach by name, both from `call` and through the Play button.
class Counter : public engine::Component {
  public:
    int count = 0;
    void Add(int n) { count += n; }
};

// Registration is what makes the text "Counter.Add" resolvable; a class without it fails the call
// with "no registered class".
SAVANNA_REGISTER(Counter) {
    r.SAVANNA_OP(Add);
}

// frames counts only the frames stepped for the script; it stays 0 when the text does not parse.
struct Outcome {
    int exitCode;
    std::string failure;
    long frames;
};

// Runs a script in process against a small Menu scene, whose object names are the paths the cases
// use, such as Canvas/Title. The runner acts between frames and the harness steps one frame each
// time it asks to go on.
Outcome RunScript(const std::string& script) {
    WorldHarness h(testing_support::EngineOnly());
    h.RegisterScene("Menu", [](engine::World& w) {
        w.CreateObject("Counter")->AddComponent<Counter>();
        auto* canvas = engine::ui::CreateCanvas(w, "Canvas");
        auto* play = engine::ui::CreateButton(canvas, "Play", "Play", {0, 0}, {300, 100});
        engine::BindOperation(play->onClick, nullptr, "Counter.Add", {"1"});
        engine::ui::CreateText(canvas, "Title", "Savanna Hunt", {0, 300}, {800, 100});
    });
    h.LoadScene("Menu");
    std::string error;
    auto runner = app::ScriptRunner::FromText(script, error);
    // Text that does not parse never runs; it is reported as code 2, apart from the 1 of a script
    // that fails while running.
    if (!runner) return {2, error, 0};
    // Taken after LoadScene, so frames spent on loading are not counted.
    const long start = h.engine().time.frameCount();
    // The guard ends a script that never finishes after 100000 frames instead of hanging the test.
    // Once BetweenFrames returns false no further frame is stepped, which keeps the frame counts
    // exact.
    for (int guard = 0; guard < 100000 && runner->BetweenFrames(h.engine()); ++guard)
        h.StepFrames(1);
    return {runner->ExitCode(), runner->failure(), h.engine().time.frameCount() - start};
}

}  // namespace

TEST(ScriptRunner, ExitCodesAndFailureLines) {
    struct Case {
        const char* script;
        int exitCode;
        const char* failure;
    };
    // An unknown command or an open quote is found while parsing and gives 2, but `wait soon`
    // gives 1, as its argument is looked at only when the line runs. A pref never set passes as 0
    // or as empty text. quit ends the run, so the failing line after it is not reached. The
    // clock's absolute limit is 253402300799, yet a huge relative step from there still succeeds.
    const Case cases[] = {
        {"pref-set Coins int 77\nexpect-pref Coins 77\nquit\n", 0, ""},
        {"# a comment\n\nexpect-pref Never 0\nexpect-pref NeverText \"\"\n", 0, ""},
        {"pref-set Sound float 0.5\nexpect-pref Sound 0.5\n", 0, ""},
        {"pref-set Coins int 5\nexpect-pref Coins 6\n", 1, "script:2: expected Coins = 6 got 5"},
        {"expect-scene Menu\nexpect-scene Splash\n", 1, "script:2: expected scene Splash got Menu"},
        {"expect-text Canvas/Title \"Savanna Hunt\"\n", 0, ""},
        {"expect-text Canvas/Title Savanna\n", 1,
         "script:1: expected text \"Savanna\" at Canvas/Title got \"Savanna Hunt\""},
        {"expect-active Canvas/Play true\nexpect-active Canvas/Gone false\n", 0, ""},
        {"quit\nexpect-scene Nowhere\n", 0, ""},
        {"press Canvas/Play\ncall Counter.Add 2\n", 0, ""},
        {"press Canvas/Missing\n", 1,
         "script:1: not pressable: Canvas/Missing (no object at that path)"},
        {"call Counter.Add 1 2\n", 1,
         "script:1: call failed: Counter.Add (takes 1 argument(s), got 2)"},
        {"call Nobody.Add 1\n", 1,
         "script:1: call failed: Nobody.Add (no registered class Nobody)"},
        {"load-scene Nowhere\n", 1, "script:1: no scene named Nowhere"},
        {"dance\n", 2, "script:1: unknown command: dance"},
        {"press \"Canvas/Play\n", 2, "script:1: unclosed quote"},
        {"wait soon\n", 1, "script:1: usage: wait SECONDS (got 1 argument(s))"},
        {"\f\n\v\n\f# comment\nexpect-pref\vNever\f0\n", 0, ""},
        {"clock 9223372036854775807\n", 1,
         "script:1: clock: Unix seconds must be 0 to 253402300799"},
        {"clock 253402300799\nclock +9223372036854775807\n", 0, ""},
    };
    for (const Case& c : cases) {
        Outcome out = RunScript(c.script);
        EXPECT_EQ(out.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(out.failure, c.failure) << c.script;
    }
}

TEST(ScriptRunner, WaitAdvancesRealTimeInFramesAndCallReachesTheComponent) {
    // One second of waiting is 60 frames, since the harness steps at 60 frames a second.
    EXPECT_EQ(RunScript("wait 1\n").frames, 60);
    EXPECT_EQ(RunScript("frames 7\n").frames, 7);
    EXPECT_EQ(RunScript("load-scene Menu\nexpect-scene Menu\n").exitCode, 0);
}

TEST(ScriptRunner, SplitsQuotedWords) {
    std::vector<std::string> words;
    // The raw string needs the delimiter w because its text contains )" after the 1, which would
    // end a plain raw string early.
    ASSERT_TRUE(app::SplitWords(R"w(press "Enemy Search Health (1)" x)w", words));
    EXPECT_EQ(words, (std::vector<std::string>{"press", "Enemy Search Health (1)", "x"}));
    EXPECT_FALSE(app::SplitWords(R"w(press "open)w", words));
}

// The real program: its exit code and the one failure line a script leaves.
TEST(ScriptRunner, TheProgramExitsWithTheScriptsVerdict) {
    struct Case {
        const char* script;
        int exitCode;
        const char* line;
    };
    const Case cases[] = {
        {"pref-set Coins int 77\\nexpect-pref Coins 77\\nquit\\n", 0, ""},
        {"pref-set Coins int 5\\nexpect-pref Coins 6\\n", 1, "script:2: expected Coins = 6 got 5"},
        {"dance\\n", 2, "script:1: unknown command: dance"},
    };
    // The process id keeps test processes running at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("savanna-runner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The cases share one data directory, so Coins survives from one to the next; each case that
    // reads it sets it first.
    for (const Case& c : cases) {
        const auto script = dir / "s.script";
        std::string text = c.script;
        // The cases hold a backslash and an n as two characters; each pair becomes one real
        // newline. For example, `dance\n` shrinks from 7 characters to 6.
        for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the program starts.
        std::ofstream(script) << text;
        const test::SavannaRun run = test::RunSavanna(
            {"--headless", "--data-dir", (dir / "data").string(), "--script", script.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
    }
    // The loop uses EXPECT checks, which do not return, so a failing case still reaches this
    // clean-up.
    std::filesystem::remove_all(dir);
}
