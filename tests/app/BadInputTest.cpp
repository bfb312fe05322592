// The real program against bad flags, hostile files and signals: one clear message and the
// documented exit code, never a crash, a hang or a run that quietly ignores what was asked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/data/FileRead.h"
#include "support/Savanna.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path WriteScript(const test::TempDir& dir, const std::string& text) {
    const fs::path file = dir / "run.script";
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<std::string> Headless(const test::TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace

TEST(BadInput, BadFlagValuesExitTwoWithOneMessage) {
    test::TempDir dir;
    const fs::path big = dir / "big.script";
    std::ofstream(big) << "echo hi\n";
    fs::resize_file(big, engine::kMaxScriptBytes + 1);
    const fs::path notData = dir / "empty";
    fs::create_directory(notData);
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--clock", "9223372036854775807"}, "--clock must be Unix seconds from 0 to 253402300799"},
        {{"--clock", "253402300800"}, "--clock must be Unix seconds"},
        {{"--clock", "99999999999999999999"}, "--clock"},
        {{"--clock", "-1"}, "--clock must be Unix seconds"},
        {{"--remote-config", (dir / "missing.json").string()}, "missing.json: no such file"},
        {{"--ad-outcomes", (dir / "missing.json").string()}, "missing.json: no such file"},
        {{"--ad-outcomes", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--script", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--script", big.string()}, "larger than the limit of 1048576 bytes"},
        {{"--assets", notData.string()}, "not the game's data folder"},
    };
    for (const Case& c : cases) {
        const test::SavannaRun run = test::RunSavanna(Headless(dir, c.args), 20);
        EXPECT_EQ(run.exitCode, 2) << c.args[0] << " " << c.args[1] << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// Form feeds and vertical tabs are white space like any other, in blank lines and between
// words; a clock moved past the year 9999 stops there.
TEST(BadInput, OddScriptBytesAndClockEndsRunCleanly) {
    test::TempDir dir;
    const std::string script =
        "\f\n\v\n \f\v\t\r\n"
        "pref-set\fCoins\vint 5\n"
        "expect-pref Coins 5\n"
        "clock 253402300799\n"
        "clock +9223372036854775807\n"
        "clock +99999999999999999999\n"
        "clock -99999999999999999999\n"
        "quit\n";
    const test::SavannaRun run =
        test::RunSavanna(Headless(dir, {"--script", WriteScript(dir, script).string()}), 30);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A FIFO where the remote configuration belongs must not stop the game, and an oversized one
// is never read (nor copied into the applied values).
TEST(BadInput, RemoteConfigThatIsNoFileOrTooLargeIsNotUsed) {
    for (const bool fifo : {true, false}) {
        test::TempDir dir;
        fs::create_directory(dir / "data");
        const fs::path config = dir / "data" / "remote-config.json";
        if (fifo) {
            ASSERT_EQ(::mkfifo(config.c_str(), 0600), 0);
        } else {
            std::ofstream(config) << R"({"show_banner_ad": "false"})";
            fs::resize_file(config, engine::kMaxJsonFileBytes + 1);
        }
        const fs::path script = WriteScript(dir, "wait 3\nexpect-pref show_banner_ad true\n");
        const test::SavannaRun run = test::RunSavanna(
            Headless(dir, {"--start-scene", "SplashScene", "--script", script.string()}), 30);
        EXPECT_EQ(run.exitCode, 0) << (fifo ? "fifo" : "large") << "\n" << run.output;
        EXPECT_NE(run.output.find(fifo ? "not a regular file" : "larger than the limit"),
                  std::string::npos)
            << run.output;
        const fs::path applied = dir / "data" / "remote-config-applied.json";
        EXPECT_TRUE(!fs::exists(applied) || fs::file_size(applied) < 4096u);
    }
}

// Ctrl-C or SIGTERM during a wait: the checks after it never ran, so the run is no success.
// Headless game time runs far faster than the clock, so the wait is long enough that only the
// signal can end it.
TEST(BadInput, InterruptedScriptExitsWithTheSignalsCodeAndItsLine) {
    for (const auto& [signal, code, name] :
         {std::tuple{SIGINT, 130, "SIGINT"}, std::tuple{SIGTERM, 143, "SIGTERM"}}) {
        test::TempDir dir;
        const fs::path script =
            WriteScript(dir, "echo ready\nwait 1000000000\nexpect-pref Coins 1000\n");
        const test::SavannaRun run = test::RunSavanna(Headless(dir, {"--script", script.string()}),
                                                      60, test::SignalPlan{signal, "ready"});
        EXPECT_EQ(run.exitCode, code) << run.output;
        EXPECT_NE(run.output.find(std::string("script:2: interrupted by ") + name),
                  std::string::npos)
            << run.output;
    }
}

// A copied build finds its data beside the program; without it the game says so at once, and
// --assets names another folder.
TEST(BadInput, ShippedDataIsFoundBesideTheProgramOrNamed) {
    test::TempDir dir;
    const fs::path program = fs::path(SAVANNA_BINARY);
    const fs::path copy = dir / "build" / "savanna";
    fs::create_directories(copy.parent_path());
    fs::copy_file(program, copy);
    const std::string data = (dir / "home").string();
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--data-dir", data, "--start-scene",
                                 "MainGameCareer", "--script"});
        args.push_back(WriteScript(dir, "frames 3\nexpect-scene MainGameCareer\n").string());
        // The copy, not SAVANNA_BINARY, is what runs here.
        return test::RunProgram(copy.string(), std::move(args));
    };
    const test::SavannaRun missing = run({});
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("the game's data folder is missing"), std::string::npos)
        << missing.output;

    const fs::path shipped = program.parent_path() / "data";
    const test::SavannaRun named = run({"--assets", shipped.string()});
    EXPECT_EQ(named.exitCode, 0) << named.output;

    fs::copy(shipped, dir / "build" / "data", fs::copy_options::recursive);
    const test::SavannaRun beside = run({});
    EXPECT_EQ(beside.exitCode, 0) << beside.output;
}
