// The monkey's checks catch a broken saved state and say how to replay the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/Savanna.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Puts --data-dir after the caller's words, so a leading subcommand such as prefs stays the first
// argument. args is a copy, so extending and moving it leaves the caller's list alone.
test::SavannaRun Savanna(const fs::path& data, std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", data.string()});
    return test::RunSavanna(std::move(args));
}

TEST(Monkey, ABrokenSavedValueFailsTheRunWithItsSeed) {
    if (!fs::exists(SAVANNA_BINARY)) GTEST_SKIP() << SAVANNA_BINARY << " is not built";
    struct Case {
        const char* key;
        const char* type;
        const char* value;
        const char* broken;
    };
    // Each value breaks one check: lion3 is 7, Coins falls below zero, MazeLevelUnlocked exceeds
    // its range. A new directory per case keeps one broken value from tripping the next case's
    // run.
    for (const Case& c :
         {Case{"lion3", "int", "7", "lion3 is 7"}, Case{"Coins", "int", "-5", "Coins is negative"},
          Case{"MazeLevelUnlocked", "int", "12", "MazeLevelUnlocked out of range"}}) {
        SCOPED_TRACE(c.key);
        test::TempDir dir;
        // Stops the test on failure, because a monkey run without the planted value would prove
        // nothing.
        ASSERT_EQ(Savanna(dir.Path(), {"prefs", "set", c.key, c.type, c.value}).exitCode, 0);
        const test::SavannaRun run =
            Savanna(dir.Path(), {"--headless", "--monkey", "20", "--seed", "5"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.output, HasSubstr(c.broken));
        // The output must repeat the step count and seed together, as options that can be pasted
        // into a new run.
        EXPECT_THAT(run.output, HasSubstr("--monkey 20 --seed 5"));
    }
}

TEST(Monkey, NeedsHeadlessAndNoScript) {
    if (!fs::exists(SAVANNA_BINARY)) GTEST_SKIP() << SAVANNA_BINARY << " is not built";
    test::TempDir dir;
    EXPECT_EQ(Savanna(dir.Path(), {"--monkey", "5"}).exitCode, 2);
}

}  // namespace
