/*
 * Exercises a typed key-value store kept in a SQLite file, along with the helpers that build its
 * keys and choose its data directory. The store tests mostly write through one instance, save it,
 * destroy it and open the same path again, so that what they read must have come from disk. Raw
 * SQL and byte-level helpers act on the file from outside the store, to damage it, lock it or
 * change it. Tables of cases drive the typed reads and the unreadable files, and captured log
 * lines show how a problem was reported.
 */
#include "platform/store/SavedState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SavedState;
using Value = SavedState::Value;
using testing::HasSubstr;

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the connection is closed before the
    // last assert, so a failed statement leaves no handle open.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are on file before the caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Returns the bytes unchanged, NULs included. A file that is missing gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Matches on ".corrupt-" anywhere in the name, so journals moved along with a store are listed
// too. A caller counting stores has to filter those out.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            moved.push_back(entry.path());
    return moved;
}

// googletest builds a new fixture for each test, so no test sees another's files. file_ is
// initialised from dir_ and must stay declared after it.
class SavedStateFile : public testing::Test {
  protected:
    std::unique_ptr<SavedState> OpenStore() { return SavedState::Open(file_); }

    test::TempDir dir_;
    fs::path file_ = dir_ / engine::kSavedStateFileName;
};

// The typed-read rules, checked on a store in memory and again on one read back from disk,
// so that the stored types survive the file too.
struct ReadRule {
    const char* what;
    // Runs twice, once on the store in memory and once on the one in the file, so it must not keep
    // state between calls.
    std::function<void(SavedState&)> write;
    std::function<Value(const SavedState&)> read;
    // Comparing variants compares the held type as well as the value: int 0 does not equal 0.0f,
    // so a default of the wrong type fails the rule.
    Value expected;
};

const std::vector<ReadRule>& ReadRules() {
    static const std::vector<ReadRule> rules = {
        {"fresh int reads 0", [](SavedState&) {}, [](auto& s) { return s.GetInt("Coins"); }, 0},
        {"fresh float reads 0", [](SavedState&) {}, [](auto& s) { return s.GetFloat("Music"); },
         0.0f},
        {"fresh string reads empty", [](SavedState&) {},
         [](auto& s) { return s.GetString("CurrentPanelName"); }, std::string()},
        {"missing key gives the caller's default", [](SavedState&) {},
         [](auto& s) { return s.GetString("NextRewardTime", "12/23/2026 7:00:00 AM"); },
         std::string("12/23/2026 7:00:00 AM")},
        {"float Sound read as int is 0", [](auto& s) { s.SetFloat("Sound", 0.5f); },
         [](auto& s) { return s.GetInt("Sound"); }, 0},
        {"float Sound read as float", [](auto& s) { s.SetFloat("Sound", 0.5f); },
         [](auto& s) { return s.GetFloat("Sound"); }, 0.5f},
        {"wrong type gives the caller's default", [](auto& s) { s.SetFloat("Sound", 0.5f); },
         [](auto& s) { return s.GetInt("Sound", 7); }, 7},
        {"string read as int is 0", [](auto& s) { s.SetString("LastClaim", "1766473200"); },
         [](auto& s) { return s.GetInt("LastClaim"); }, 0},
        {"rewrite changes the type",
         [](auto& s) {
             // The second write replaces both value and type under the one key, so "three" is all
             // that remains.
             s.SetInt("K", 3);
             s.SetString("K", "three");
         },
         [](auto& s) { return s.GetString("K"); }, std::string("three")},
        {"old type reads default after rewrite",
         [](auto& s) {
             // The same rewrite seen through the old type: the 3 is gone, so the int read falls
             // back to 0.
             s.SetInt("K", 3);
             s.SetString("K", "three");
         },
         [](auto& s) { return s.GetInt("K"); }, 0},
        {"keys are case-sensitive", [](auto& s) { s.SetInt("coins", 5); },
         [](auto& s) { return s.GetInt("Coins"); }, 0},
        {"lion0 then 1 is not lion1", [](auto& s) { s.SetInt(engine::IndexedKey("lion0", 1), 1); },
         [](auto& s) { return s.GetInt(engine::IndexedKey("lion", 1)); }, 0},
        {"lion0 then 1 is lion01", [](auto& s) { s.SetInt(engine::IndexedKey("lion0", 1), 1); },
         [](auto& s) { return s.GetInt("lion01"); }, 1},
    };
    return rules;
}

TEST_F(SavedStateFile, TypedReadsFollowTheRulesInMemoryAndAfterReopen) {
    for (const ReadRule& rule : ReadRules()) {
        SCOPED_TRACE(rule.what);
        auto memory = SavedState::InMemory();
        rule.write(*memory);
        EXPECT_EQ(rule.read(*memory), rule.expected) << "in memory";

        // Each rule needs a store with no keys. Otherwise a value saved by an earlier rule, such
        // as "Sound", would still be there for the next.
        fs::remove(file_);
        auto written = OpenStore();
        rule.write(*written);
        written->Save();
        // Closes the first store before the path is opened again, so the read below depends on
        // what Save wrote.
        written.reset();
        EXPECT_EQ(rule.read(*OpenStore()), rule.expected) << "after reopen";
    }
}

// The stored 0.0f and "" equal what a read of a missing key returns, so a typed read cannot tell
// them from absence. HasKey can, and it respects case as the reads do.
TEST(SavedState, HasKeyTestsExistenceWhateverTheType) {
    auto state = SavedState::InMemory();
    EXPECT_FALSE(state->HasKey("GameSetting002"));
    state->SetFloat("Sound", 0.0f);
    state->SetString("LastTime", "");
    EXPECT_TRUE(state->HasKey("Sound"));
    EXPECT_TRUE(state->HasKey("LastTime"));
    EXPECT_FALSE(state->HasKey("sound"));
}

// The index is appended without padding or separator, so the prefix "lion0" with 1 gives "lion01",
// a different key from "lion1".
TEST(SavedState, IndexedKeysAppendTheDecimalIndex) {
    struct Case {
        const char* prefix;
        int index;
        const char* key;
    };
    for (const Case& c :
         {Case{"lion", 3, "lion3"}, Case{"lion", 1, "lion1"}, Case{"lion0", 1, "lion01"},
          Case{"SpecialAttack", 0, "SpecialAttack0"}, Case{"Task", 15, "Task15"}}) {
        EXPECT_EQ(engine::IndexedKey(c.prefix, c.index), c.key);
    }
}

// Follows 300 to disk and 600 no further than memory. After the reopen Coins is 300 again and
// LevelUnlocked, set after the save, does not exist.
TEST_F(SavedStateFile, OnlySavedValuesReachTheDisk) {
    auto state = OpenStore();
    state->SetInt("Coins", 300);
    EXPECT_TRUE(state->HasUnsavedChanges());
    state->Save();
    EXPECT_FALSE(state->HasUnsavedChanges());
    state->SetInt("Coins", 600);
    state->SetInt("LevelUnlocked", 1);
    EXPECT_EQ(state->GetInt("Coins"), 600) << "reads see writes at once";
    state.reset();  // closing does not save

    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("Coins"), 300);
    EXPECT_FALSE(reopened->HasKey("LevelUnlocked"));
}

TEST_F(SavedStateFile, ValuesRoundTripExactly) {
    // Strings with an embedded NUL are built with an explicit length, because the constructor
    // taking a plain literal would stop at the NUL: "key\0with nul" is 3 + 1 + 8 = 12 characters.
    // The empty key is a valid key as well.
    const std::vector<std::pair<std::string, Value>> values = {
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"tenth", 0.1f},
        {"seventh", 0.7f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"largest", FLT_MAX},
        {"negativeZero", -0.0f},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"unicode", std::string("Löwe \xF0\x9F\xA6\x81")},
        {"embeddedNul", std::string("a\0b", 3)},
        {std::string("key\0with nul", 12), 5},
        {"", std::string("empty key")},
    };
    auto state = OpenStore();
    for (const auto& [key, value] : values) {
        // get_if returns null unless the variant holds that type, so exactly one of the three
        // setters runs for each value.
        if (auto i = std::get_if<std::int32_t>(&value)) state->SetInt(key, *i);
        if (auto f = std::get_if<float>(&value)) state->SetFloat(key, *f);
        if (auto s = std::get_if<std::string>(&value)) state->SetString(key, *s);
    }
    // NaN stays out of the table because it compares unequal even to itself. It gets its own isnan
    // check and accounts for the one extra key in the final count.
    state->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    state->Save();
    state.reset();

    auto reopened = OpenStore();
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        std::optional<Value> read = reopened->Raw(key);
        ASSERT_TRUE(read);
        // The type must match before std::get<float> below, which would throw on another
        // alternative.
        ASSERT_EQ(read->index(), value.index());
        if (auto f = std::get_if<float>(&value)) {
            // Compares bits because == treats -0.0f and 0.0f as equal, so a lost sign would go
            // unnoticed.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*read)),
                      std::bit_cast<std::uint32_t>(*f));
        } else {
            EXPECT_EQ(*read, value);
        }
    }
    EXPECT_TRUE(std::isnan(reopened->GetFloat("nan")));
    EXPECT_EQ(reopened->All().size(), values.size() + 1);
}

TEST_F(SavedStateFile, UsesWalAndWritesOnlyChangedKeys) {
    auto state = OpenStore();
    state->SetInt("Coins", 100);
    state->SetInt("LevelUnlocked", 2);
    state->Save();
    // Another program (the prefs tool) changes a key the game has not touched since.
    RunSql(file_, "UPDATE saved_state SET value = 5 WHERE key = 'LevelUnlocked'");
    state->SetInt("Coins", 200);
    state->SetInt("LevelUnlocked", 2);  // same value as loaded: not a change
    state->Save();
    state.reset();

    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("Coins"), 200);
    // The 5 survives because the second save left this key alone. Writing out every key would have
    // put back the 2 the store still held in memory.
    EXPECT_EQ(reopened->GetInt("LevelUnlocked"), 5);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // WAL mode is recorded in the database file itself, so a new connection that sets nothing
    // still reports it.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The column text belongs to the statement, so it is compared before sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SavedStateFile, FailedSaveKeepsChangesForTheNextSave) {
    auto state = OpenStore();
    state->SetInt("Coins", 1);
    state->Save();

    // Hold the write lock from another connection so the commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and
    // leave the save below free to succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    state->SetInt("Coins", 2);
    {
        test::LogCapture log;
        state->Save();
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_THAT(log.Problems()[0].text, HasSubstr(file_.string()));
    }
    // A failed save must leave the change marked as unsaved. If the mark were cleared, the retry
    // below would have nothing to write and the 2 would be lost on closing.
    EXPECT_TRUE(state->HasUnsavedChanges());
    EXPECT_EQ(state->GetInt("Coins"), 2);

    // Nothing was written in this transaction, so the commit just releases the lock.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    state->Save();
    EXPECT_FALSE(state->HasUnsavedChanges());
    state.reset();
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 2);
}

// Files that are no store of ours: each is moved aside with one warning, and a working fresh
// store takes its place.
struct BadFile {
    const char* what;
    // Puts the bad file, or whatever stands in for it, at the given path, which does not exist
    // beforehand.
    std::function<void(const fs::path&)> make;
};

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        {"garbage bytes",
         [](const fs::path& file) {
             // A fixed formula gives the same bytes on each run: index 0 gives 13, and index 1
             // gives 7932 % 251 = 151.
             std::string bytes(4096, '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             WriteBytes(file, bytes);
         }},
        {"a short text file", [](const fs::path& file) { WriteBytes(file, "Coins=300\n"); }},
        {"garbage with a stale journal",
         [](const fs::path& file) {
             WriteBytes(file, std::string(3000, 'x'));
             // SQLite finds a journal by adding "-wal" to the database name. Left behind, this one
             // would sit next to the fresh store as if it belonged to it.
             WriteBytes(file.string() + "-wal", std::string(100, 'w'));
         }},
        {"another program's database",
         [](const fs::path& file) {
             // This is a valid SQLite database, so opening it without an error is not enough to
             // accept it. The tables have to be checked too.
             RunSql(file, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('x')");
         }},
        {"another program's table of the same name",
         [](const fs::path& file) { RunSql(file, "CREATE TABLE saved_state (k, v)"); }},
        {"a damaged store",
         [](const fs::path& file) {
             {
                 // The inner scope closes the store before its bytes are read, so the saved rows
                 // have moved from the journal into the main file.
                 auto state = SavedState::Open(file);
                 for (int i = 0; i < 2000; ++i)
                     state->SetString(engine::IndexedKey("Key", i), std::string(40, 'v'));
                 state->Save();
             }
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 20000u);
             // Overwrites the 8 KiB from 8192 to 16383 and leaves the SQLite header at the start
             // intact, so the damage lies deeper in the file. The size check above keeps the range
             // inside the buffer.
             for (std::size_t i = 8192; i < 16384; ++i) bytes[i] = static_cast<char>(i * 31);
             WriteBytes(file, bytes);
         }},
        {"a directory in the way", [](const fs::path& file) { fs::create_directory(file); }},
    };
    return files;
}

TEST_F(SavedStateFile, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.what);
        // A directory per case, not the fixture's, so that the count of moved files covers this
        // case alone.
        test::TempDir dir;
        fs::path file = dir / engine::kSavedStateFileName;
        bad.make(file);
        // These facts are taken before Open, which renames what is at the path.
        bool hadJournal = fs::exists(file.string() + "-wal");
        bool isDirectory = fs::is_directory(file);
        std::string original = isDirectory ? "" : ReadBytes(file);

        // Capture starts after make, so anything logged while preparing the case is not counted.
        test::LogCapture log;
        auto state = SavedState::Open(file);
        ASSERT_EQ(log.Problems().size(), 1u);
        std::string line = log.Problems()[0].text;
        EXPECT_EQ(log.Problems()[0].level, engine::LogLevel::Warn);

        std::vector<fs::path> moved = MovedAside(dir.Path());
        // A moved journal carries the mark in its name too. Dropping journals leaves the single
        // store file the checks below need.
        std::erase_if(moved, [](const fs::path& p) {
            return p.string().ends_with("-wal") || p.string().ends_with("-shm");
        });
        ASSERT_EQ(moved.size(), 1u);
        fs::path movedFile = moved[0];
        EXPECT_THAT(line, HasSubstr(file.string()));
        EXPECT_THAT(line, HasSubstr(movedFile.string()));
        EXPECT_THAT(movedFile.filename().string(),
                    testing::MatchesRegex("saved-state\\.db\\.corrupt-[0-9]{8}-[0-9]{6}"));
        if (!isDirectory) {
            // A plain == keeps a failure short, where EXPECT_EQ would print both files in full.
            EXPECT_TRUE(ReadBytes(movedFile) == original) << "the moved file is left untouched";
        }
        if (hadJournal) {
            EXPECT_EQ(ReadBytes(movedFile.string() + "-wal"), std::string(100, 'w'));
        }

        EXPECT_EQ(state->File(), file);
        EXPECT_TRUE(state->All().empty());
        state->SetInt("Coins", 42);
        state->Save();
        state.reset();
        auto reopened = SavedState::Open(file);
        EXPECT_EQ(reopened->GetInt("Coins"), 42);
        // The same capture is still running, so a count of one means that neither the save nor the
        // second open logged a problem.
        EXPECT_EQ(log.Problems().size(), 1u) << "the fresh store opens cleanly";
    }
}

// The moved name carries a time stamp to the second, and both rounds normally fall within one. Two
// files at the end show that the second move did not replace the first.
TEST_F(SavedStateFile, SecondBreakageInTheSameSecondGetsItsOwnName) {
    for (int i = 0; i < 2; ++i) {
        WriteBytes(file_, "not a store " + std::to_string(i));
        test::LogCapture log;
        // The returned store is destroyed at once, so the next round can overwrite the file with
        // nothing holding it open.
        OpenStore();
    }
    EXPECT_EQ(MovedAside(dir_.Path()).size(), 2u);
}

TEST(SavedState, StoreThatCannotBeCreatedFallsBackToMemory) {
    test::TempDir dir;
    // A regular file stands where a directory is needed, so the path below it cannot be created.
    WriteBytes(dir / "not-a-dir", "file");
    fs::path file = dir / "not-a-dir" / engine::kSavedStateFileName;

    test::LogCapture log;
    auto state = SavedState::Open(file);
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_EQ(log.Problems()[0].level, engine::LogLevel::Error);
    EXPECT_THAT(log.Problems()[0].text, HasSubstr(file.string()));
    // An empty path marks a store with no file behind it. Reads and writes still work, and Save
    // leaves the value in place.
    EXPECT_TRUE(state->File().empty());

    state->SetInt("Coins", 5);
    state->Save();
    EXPECT_EQ(state->GetInt("Coins"), 5);
}

// The override is used exactly as given, while the other two sources get the application folder
// appended. An XDG value counts if it is absolute, so "rel" and "" both lead to the path under
// HOME.
TEST(DataDir, ResolvesOverrideThenXdgThenHome) {
    struct Case {
        const char* what;
        std::optional<fs::path> override;
        const char* xdg;  // nullptr: unset
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"--data-dir wins", fs::path("/tmp/here"), "/xdg", "/tmp/here"},
        {"XDG data home", std::nullopt, "/xdg", "/xdg/savanna-hunt"},
        {"relative XDG is ignored", std::nullopt, "rel", "/home/p/.local/share/savanna-hunt"},
        {"empty XDG is ignored", std::nullopt, "", "/home/p/.local/share/savanna-hunt"},
        {"no XDG", std::nullopt, nullptr, "/home/p/.local/share/savanna-hunt"},
    };
    const char* oldHome = std::getenv("HOME");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into strings because setenv may invalidate the pointers that getenv returned.
    std::optional<std::string> savedHome =
        oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    std::optional<std::string> savedXdg =
        oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    setenv("HOME", "/home/p", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(engine::ResolveDataDir(c.override), c.expected);
    }
    // A variable that was unset is unset again, since an empty value is not the same as none for
    // later tests.
    savedHome ? setenv("HOME", savedHome->c_str(), 1) : unsetenv("HOME");
    savedXdg ? setenv("XDG_DATA_HOME", savedXdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(DataDir, CreatesParentsOwnerOnly) {
    test::TempDir dir;
    fs::path nested = dir / "a" / "b" / "savanna-hunt";
    ASSERT_TRUE(engine::EnsureDataDir(nested));
    // The parents made along the way are checked as well as the last directory.
    for (const fs::path& p : {dir / "a", dir / "a" / "b", nested}) {
        struct stat info {};
        ASSERT_EQ(stat(p.c_str(), &info), 0);
        // The mask drops the file type bits that st_mode also carries, leaving just the
        // permissions.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << p;
    }
    EXPECT_TRUE(engine::EnsureDataDir(nested)) << "an existing directory is fine";

    WriteBytes(dir / "file", "x");
    test::LogCapture log;
    // Two ways to fail, each logged once: a regular file as the parent, then a regular file at the
    // path itself.
    EXPECT_FALSE(engine::EnsureDataDir(dir / "file" / "sub"));
    EXPECT_FALSE(engine::EnsureDataDir(dir / "file"));
    EXPECT_EQ(log.Problems().size(), 2u);
}

}  // namespace
