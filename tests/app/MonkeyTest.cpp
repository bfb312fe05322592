// The monkey's checks catch a broken saved state and say how to replay the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

ProgramRun Savanna(const fs::path& data, const std::string& args) {
    const fs::path out = data / "out.txt";
    const std::string command = std::string(SAVANNA_BINARY) + " " + args + " --data-dir '" +
                                data.string() + "' > '" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(Monkey, ABrokenSavedValueFailsTheRunWithItsSeed) {
    if (!fs::exists(SAVANNA_BINARY)) GTEST_SKIP() << SAVANNA_BINARY << " is not built";
    struct Case {
        const char* key;
        const char* type;
        const char* value;
        const char* broken;
    };
    for (const Case& c :
         {Case{"lion3", "int", "7", "lion3 is 7"}, Case{"Coins", "int", "-5", "Coins is negative"},
          Case{"MazeLevelUnlocked", "int", "12", "MazeLevelUnlocked out of range"}}) {
        SCOPED_TRACE(c.key);
        test::TempDir dir;
        ASSERT_EQ(
            Savanna(dir.Path(), std::string("prefs set ") + c.key + " " + c.type + " " + c.value)
                .exitCode,
            0);
        const ProgramRun run = Savanna(dir.Path(), "--headless --monkey 20 --seed 5");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.out, HasSubstr(c.broken));
        EXPECT_THAT(run.out, HasSubstr("--monkey 20 --seed 5"));
    }
}

TEST(Monkey, NeedsHeadlessAndNoScript) {
    if (!fs::exists(SAVANNA_BINARY)) GTEST_SKIP() << SAVANNA_BINARY << " is not built";
    test::TempDir dir;
    EXPECT_EQ(Savanna(dir.Path(), "--monkey 5").exitCode, 2);
}

}  // namespace
