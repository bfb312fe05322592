// The saved state when the disk lets it down or may not be written: a failed save says why
// (once per reason), keeps its values and tries again; a read-only store still plays its
// progress; looking at a broken store changes nothing; files are the owner's alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>

#include "app/PrefsCommand.h"
#include "app/SaveNotice.h"
#include "app/ScriptRunner.h"
#include "platform/data/FileRead.h"
#include "platform/store/SavedState.h"
#include "support/FaultyVfs.h"
#include "support/LogCapture.h"
#include "support/Savanna.h"
#include "support/TempDir.h"
#include "support/WorldHarness.h"

namespace {

namespace fs = std::filesystem;
using engine::SavedState;
using testing::HasSubstr;

// Counts only lines of level Error; warnings and notes do not matter to the tests that use it.
int Errors(const test::LogCapture& log) {
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
    return errors;
}

// Keeps only the permission bits. The struct starts zeroed, so a file that does not exist reads as
// 0 and matches none of the modes the tests expect.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// A read-only view of a directory (a bind mount); empty when this machine does not allow it.
class ReadOnlyView {
  public:
    // Takes two mounts, because Linux ignores the read-only flag while it makes a bind mount and
    // applies it only on the remount. Both need rights an ordinary user may lack, so callers must
    // ask ok() before using the path.
    explicit ReadOnlyView(const fs::path& dir) : at_(dir.string() + "-ro") {
        fs::create_directory(at_);
        if (::mount(dir.c_str(), at_.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
        // Kept apart from ok_: if the remount fails, the first mount is still there and has to be
        // undone.
        mounted_ = true;
        ok_ =
            ::mount(nullptr, at_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // The mount has to go first, because a directory in use as a mount point cannot be removed.
    // The plain remove then takes only the empty directory, never the files that were seen through
    // it.
    ~ReadOnlyView() {
        if (mounted_) ::umount(at_.c_str());
        fs::remove(at_);
    }
    bool ok() const { return ok_; }
    const fs::path& path() const { return at_; }

  private:
    fs::path at_;
    bool mounted_ = false;
    bool ok_ = false;
};

// A tiny disk that fills up; empty when this machine does not allow mounting one.
class SmallDisk {
  public:
    // A tmpfs of 64 KiB, large enough for a small store and quickly filled. Callers ask ok()
    // first, because without the mount the path is just a directory on the ordinary disk.
    explicit SmallDisk(const fs::path& dir) : at_(dir / "disk") {
        fs::create_directory(at_);
        ok_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (ok_) ::umount(at_.c_str());
    }
    bool ok() const { return ok_; }
    const fs::path& path() const { return at_; }
    // Offers 64 blocks of 4 KiB, 256 KiB in all and four times the size of the disk. Each block is
    // flushed so that the stream fails at the first one that does not fit, which ends the loop.
    void Fill() {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }

  private:
    fs::path at_;
    bool ok_ = false;
};

// Leaves a saved store on disk and hands it over still open. Tests that only need the file reset
// the result at once, so that this connection is closed before another program or mount uses it.
std::unique_ptr<SavedState> StoreWithCoins(const fs::path& file, int coins) {
    auto state = SavedState::Open(file);
    state->SetInt("Coins", coins);
    EXPECT_TRUE(state->Save());
    return state;
}

}  // namespace

TEST(SavedDataFaults, FailedSaveIsReportedOncePerReasonKeptAndRetried) {
    // Declared before the store, so that it is in place when the store opens and still there when
    // it closes.
    test::FaultyVfs vfs;
    test::TempDir dir;
    test::LogCapture log;
    auto state = StoreWithCoins(dir / "saved-state.db", 1);
    vfs.FailFrom(test::FaultKind::Write, 1);
    // Three failed saves with new values each time, but one and the same reason: one error line in
    // all.
    for (int coins = 2; coins <= 4; ++coins) {
        state->SetInt("Coins", coins);
        EXPECT_FALSE(state->Save()) << "a failed save says so";
    }
    EXPECT_EQ(Errors(log), 1) << "the same reason again is not repeated";
    EXPECT_FALSE(state->SaveProblem().empty());
    vfs.Disarm();
    // The store now fails at taking its lock instead of at writing. Nothing new was set since the
    // last save, so this attempt is for the values kept from before.
    vfs.FailFrom(test::FaultKind::Lock, 1);
    EXPECT_FALSE(state->Save());
    EXPECT_EQ(Errors(log), 2) << "a new reason is reported";
    vfs.Disarm();
    EXPECT_TRUE(state->Save()) << "the kept values are saved at the next flush";
    EXPECT_TRUE(state->SaveProblem().empty());
    // Opens the file a second time, so the 4 comes from the disk and not from the memory of the
    // first store.
    EXPECT_EQ(SavedState::Open(dir / "saved-state.db")->GetInt("Coins"), 4);
}

TEST(SavedDataFaults, SaveCommandFailsAndTheNoticeShowsWhileSavingFails) {
    test::FaultyVfs vfs;
    testing_support::WorldHarness h(testing_support::EngineOnly());
    test::TempDir dir;
    // Replaces the harness's saved state with one in a real file, so that the faults can reach it.
    h.engine().prefs = SavedState::Open(dir / "saved-state.db");
    app::SaveNotice notice;
    // The test updates the notice by hand, here and after each change, so each check sees the
    // state of saving at that moment.
    notice.Update(h.engine());
    EXPECT_FALSE(h.Active(app::kSaveNoticeName)) << "no notice while saving works";

    vfs.FailFrom(test::FaultKind::Write, 1);
    std::string error;
    // The save stands on the second line of the script, which is why the failure begins with
    // "script:2:".
    auto runner = app::ScriptRunner::FromText("pref-set Coins int 5\nsave\n", error);
    ASSERT_TRUE(runner) << error;
    while (runner->BetweenFrames(h.engine())) h.StepFrames(1);
    EXPECT_EQ(runner->ExitCode(), 1);
    EXPECT_THAT(runner->failure(), HasSubstr("script:2: save failed: "));
    notice.Update(h.engine());
    EXPECT_TRUE(h.Active(app::kSaveNoticeName));
    EXPECT_THAT(h.Text(std::string(app::kSaveNoticeName) + "/Box/Message"),
                HasSubstr("Progress could not be saved: "));

    vfs.Disarm();
    // Nothing is set again: the 5 that could not be saved is still waiting, and this flush writes
    // it.
    EXPECT_TRUE(h.engine().FlushSavedState());
    notice.Update(h.engine());
    EXPECT_FALSE(h.Active(app::kSaveNoticeName)) << "the notice goes once saving works again";
}

// The program: a store it cannot write at exit ends the run with exit code 3.
TEST(SavedDataFaults, ProgramExitsThreeWhenChangesAreUnsavedAtExit) {
    test::TempDir dir;
    fs::create_directory(dir / "data");
    // Closes the store at once, so that the only lock during the run is the one taken below.
    StoreWithCoins(dir / "data" / "saved-state.db", 1).reset();
    // Another connection holds the write lock for the whole run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "saved-state.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock without writing anything, so the program cannot
    // save over it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const fs::path script = dir / "run.script";
    std::ofstream(script) << "pref-set Coins int 5\nquit\n";
    const test::SavannaRun run = test::RunSavanna(
        {"--headless", "--data-dir", (dir / "data").string(), "--script", script.string()}, 60);
    // Released only after the program has ended, so even its last attempt at exit meets the lock.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("progress could not be saved"));
}

TEST(SavedDataFaults, ReadOnlyStorePlaysItsProgressAndIsNeverMovedAside) {
    test::TempDir dir;
    fs::create_directory(dir / "data");
    StoreWithCoins(dir / "data" / "saved-state.db", 300).reset();
    // Declared after the directory it shows, so it is unmounted before that directory goes.
    ReadOnlyView view(dir / "data");
    if (!view.ok()) GTEST_SKIP() << "no read-only mount on this machine";
    {
        test::LogCapture log;
        auto state = SavedState::Open(view.path() / "saved-state.db");
        EXPECT_TRUE(state->ReadOnly());
        EXPECT_EQ(state->GetInt("Coins"), 300);
        // The one line comes from opening the store; the two saves further down must not add to
        // it.
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_THAT(log.Problems()[0].text, HasSubstr("nothing can be saved"));
        state->SetInt("Coins", 400);
        state->Save();
        state->Save();
        EXPECT_EQ(log.Problems().size(), 1u) << "said once, at the start";
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand({"dump", "--data-dir", view.path().string()}, out, err), 0)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("\"Coins\": 300"));
    const fs::path script = dir / "run.script";
    // The first line of the script proves that the program reads the saved 300, the second makes a
    // change that can never reach the disk.
    std::ofstream(script) << "expect-pref Coins 300\npref-set Coins int 1\nquit\n";
    const test::SavannaRun run = test::RunSavanna(
        {"--headless", "--data-dir", view.path().string(), "--script", script.string()}, 60);
    EXPECT_EQ(run.exitCode, 0) << "nothing could be saved from the start: no exit code 3\n"
                               << run.output;
    // Looks in the real directory behind the view, where a store moved aside would be found.
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("corrupt")));
}

// A disk already full when the game starts: the store cannot open its journal. The progress
// still plays, the changes wait in memory, and they are saved once the disk has room again.
TEST(SavedDataFaults, AStoreOnADiskFullFromTheStartPlaysItsProgressAndSavesLater) {
    test::TempDir dir;
    SmallDisk disk(dir.Path());
    if (!disk.ok()) GTEST_SKIP() << "no small disk on this machine";
    const fs::path file = disk.path() / "saved-state.db";
    // Written and closed while there is still room; only then is the disk filled.
    StoreWithCoins(file, 300).reset();
    disk.Fill();
    test::LogCapture log;
    auto state = SavedState::Open(file);
    EXPECT_EQ(state->GetInt("Coins"), 300) << "the progress is not hidden";
    EXPECT_FALSE(state->ReadOnly()) << "a full disk is a failing save, not a read-only store";
    state->SetInt("Coins", 400);
    // Two attempts with the same cause: both must say they failed, but they may leave only one
    // line in the log between them.
    EXPECT_FALSE(state->Save());
    EXPECT_FALSE(state->Save());
    EXPECT_TRUE(state->HasUnsavedChanges());
    EXPECT_FALSE(state->SaveProblem().empty());
    EXPECT_EQ(log.Problems().size(), 1u) << "one line for the one reason";
    // Gives the disk its room back; the waiting 400 must then be saved without being set again.
    fs::remove(disk.path() / "filler");
    EXPECT_TRUE(state->Save()) << "saved at the first flush with room";
    EXPECT_TRUE(state->SaveProblem().empty());
    // Closed first, so that the value read next can only come from the file.
    state.reset();
    EXPECT_EQ(SavedState::Open(file)->GetInt("Coins"), 400);
    for (const auto& entry : fs::directory_iterator(disk.path()))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("corrupt")));
}

TEST(SavedDataFaults, PrefsCommandReportsABrokenStoreAndChangesNothing) {
    test::TempDir dir;
    const fs::path file = dir / engine::kSavedStateFileName;
    // 3000 times the same letter has no SQLite header, so the file cannot be opened as a database.
    std::ofstream(file, std::ios::binary) << std::string(3000, 'x');
    // Both commands run on the same file one after the other, so the second also shows that the
    // first left it as it was.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump"}, std::vector<std::string>{"get", "Coins"}}) {
        std::vector<std::string> full = args;
        full.insert(full.end(), {"--data-dir", dir.Path().string()});
        std::ostringstream out, err;
        test::LogCapture log;
        EXPECT_EQ(RunPrefsCommand(full, out, err), 1) << args[0];
        EXPECT_THAT(err.str(), HasSubstr("cannot read the saved state"));
        EXPECT_EQ(test::ReadWhole(file), std::string(3000, 'x'));
        // Counts the directory's entries: 1 is the broken file itself, so a copy, a journal or a
        // new store would show.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
            << "nothing moved aside, nothing created";
    }
}

TEST(SavedDataFaults, FilesAreTheOwnersAloneWhateverTheUmask) {
    test::TempDir dir;
    // With a umask of 0 nothing is taken away from the modes asked for, so a file made with the
    // usual 0666 would show as just that. The umask belongs to the whole process and is therefore
    // put back afterwards.
    const mode_t previous = ::umask(0);
    {
        auto state = StoreWithCoins(dir / "saved-state.db", 1);
        std::string error;
        ASSERT_TRUE(engine::WriteFileAtomically(dir / "consent.json", "{}\n", error)) << error;
    }
    const fs::path open = dir / "open";
    ::mkdir(open.c_str(), 0755);
    test::LogCapture log;
    // The directory already exists with 0755: it must be narrowed to 0700, and the log must say so
    // in exactly one line.
    const bool made = engine::EnsureDataDir(open);
    ::umask(previous);
    EXPECT_EQ(ModeOf(dir / "saved-state.db"), 0600u);
    EXPECT_EQ(ModeOf(dir / "consent.json"), 0600u);
    EXPECT_TRUE(made);
    EXPECT_EQ(ModeOf(open), 0700u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("readable by you only"));
}

// The program itself under umask 000: the store, its lock, the consent answer, the applied
// remote values and the analytics events are all the owner's alone.
TEST(SavedDataFaults, EveryFileTheProgramCreatesIsTheOwnersAlone) {
    test::TempDir dir;
    const fs::path script = dir / "run.script";
    std::ofstream(script) << "wait 8\nload-scene MainGameCareer\nwait 2\nquit\n";
    // The program started below inherits this umask.
    const mode_t previous = ::umask(0);
    const test::SavannaRun run = test::RunSavanna(
        {"--headless", "--data-dir", (dir / "data").string(), "--script", script.string()}, 60);
    ::umask(previous);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ModeOf(dir / "data"), 0700u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "data")) {
        ++files;
        EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path().filename();
    }
    EXPECT_TRUE(fs::exists(dir / "data" / "analytics.jsonl"));
    // Without a least number of files, the loop above would also pass on an almost empty
    // directory.
    EXPECT_GE(files, 5);
}

// A side file is replaced whole or not at all: a full disk leaves the old content.
TEST(SavedDataFaults, SideFilesAreReplacedWholeOrNotAtAll) {
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "a.json", "old\n", error));
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "a.json", "new\n", error));
    EXPECT_EQ(test::ReadWhole(dir / "a.json"), "new\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
    // The directory "none" does not exist and is not made on the way: the write fails and gives
    // its reason.
    EXPECT_FALSE(engine::WriteFileAtomically(dir / "none" / "a.json", "x", error));
    EXPECT_THAT(error, HasSubstr("cannot be written"));

    SmallDisk disk(dir.Path());
    if (!disk.ok()) GTEST_SKIP() << "no small disk on this machine";
    ASSERT_TRUE(engine::WriteFileAtomically(disk.path() / "consent.json", "old\n", error));
    disk.Fill();
    // 100000 bytes are more than the whole 64 KiB disk, so the new content cannot fit however much
    // of it is free.
    EXPECT_FALSE(
        engine::WriteFileAtomically(disk.path() / "consent.json", std::string(100000, 'n'), error));
    EXPECT_EQ(test::ReadWhole(disk.path() / "consent.json"), "old\n");
}
