// One game per data directory: a second game on the same directory is turned away with exit
// code 2, the prefs command still reads, and a directory that takes no lock file plays on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/DataDirLock.h"
#include "support/Savanna.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using app::DataDirLock;
using ::testing::HasSubstr;

TEST(DataDirLock, OneHolderAtATime) {
    test::TempDir dir;
    {
        DataDirLock first(dir.Path());
        EXPECT_EQ(first.outcome(), DataDirLock::Outcome::Held);
        EXPECT_EQ(fs::status(first.file()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        DataDirLock second(dir.Path());
        EXPECT_EQ(second.outcome(), DataDirLock::Outcome::HeldByOther);
    }
    EXPECT_EQ(DataDirLock(dir.Path()).outcome(), DataDirLock::Outcome::Held);
}

TEST(DataDirLock, NoLockFileMeansNoGuard) {
    test::TempDir dir;
    fs::create_directory(dir / app::kDataDirLockFileName);  // something that cannot be locked
    EXPECT_EQ(DataDirLock(dir.Path()).outcome(), DataDirLock::Outcome::NoLock);
}

test::SavannaRun Savanna(const fs::path& data, std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", data.string()});
    return test::RunSavanna(std::move(args));
}

TEST(DataDirLock, ASecondGameOnTheSameDirectoryIsTurnedAway) {
    if (!fs::exists(SAVANNA_BINARY)) GTEST_SKIP() << SAVANNA_BINARY << " is not built";
    test::TempDir dir;
    const fs::path data = dir / "data";
    ASSERT_EQ(Savanna(data, {"prefs", "set", "Coins", "int", "5"}).exitCode, 0);
    // The first game runs headless with nothing to end it, until the test stops it.
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const std::string dataArg = data.string();
        execl(SAVANNA_BINARY, SAVANNA_BINARY, "--headless", "--start-scene", "SplashScene",
              "--data-dir", dataArg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool held = false;
    for (int i = 0; i < 400 && !held; ++i) {
        held = DataDirLock(data).outcome() == DataDirLock::Outcome::HeldByOther;
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(held) << "the first game never took the lock";
    const test::SavannaRun second = Savanna(data, {"--headless", "--start-scene", "SplashScene"});
    const test::SavannaRun prefs = Savanna(data, {"prefs", "get", "Coins"});
    kill(first, SIGTERM);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_THAT(second.output, HasSubstr("another game is running"));
    EXPECT_EQ(prefs.exitCode, 0) << prefs.output;
    EXPECT_THAT(prefs.output, HasSubstr("5"));
}

}  // namespace
