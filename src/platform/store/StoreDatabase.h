#pragma once
// The SQLite file behind a SavedState: opening and checking it, reading its rows, committing
// changes. Knows nothing about what the keys mean.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/CheckpointWorker.h"
#include "platform/store/SavedState.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreDatabase {
  public:
    enum class OpenStatus {
        Ok,
        // The file is there but is no store we can read: not a database, another program's
        // database, damaged, unreadable. The caller moves it aside.
        Unusable,
        // Nothing wrong with the file itself (missing directory, locked, read-only, out of
        // memory): moving it aside would not help.
        Unavailable,
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Unavailable;
        std::string error;
        std::unique_ptr<StoreDatabase> db;
        std::vector<std::pair<std::string, SavedState::Value>> rows;
        int malformedRows = 0;  // rows of a shape we never write; left alone
        // Opened for reading only: the file or its directory cannot be written (a read-only
        // mount, a file of another owner). Commit always fails.
        bool readOnly = false;
        std::string readOnlyReason;
        // Unavailable for a reason of the moment (a full disk, a lock held elsewhere): opening
        // again later may work.
        bool worthRetrying = false;
    };
    enum class Mode { ReadWrite, ReadOnly };
    // ReadWrite creates the file (owner-only) when missing and falls back to reading only
    // when it cannot be written; ReadOnly never creates or changes anything.
    static OpenResult Open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);

    struct Change {
        const std::string* key;
        const SavedState::Value* value;
    };
    // All changes in one transaction; on failure nothing is written and `error` says why.
    // The commit only appends to the write-ahead log; once the log has grown, folding it back
    // into the file (which waits for the disk) is handed to a worker thread, which does it at
    // the next pause between commits.
    bool Commit(std::span<const Change> changes, std::string& error);
    // Runs the checkpoint asked for, if any, without waiting for a pause, and blocks until it
    // has run.
    void WaitForCheckpoints();
    // Log pages after which a commit asks for a checkpoint (SQLite's own default).
    static constexpr int kCheckpointPages = 1000;

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

  private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    explicit StoreDatabase(sqlite3* db);
    static OpenResult OpenForReading(const std::filesystem::path& file, std::string why);
    bool PrepareStatements(std::string& error);
    bool Write(const Change& change);
    bool Step(sqlite3_stmt* stmt);
    void RollBackIfOpen();
    static int OnLogCommit(void* self, sqlite3* db, const char* name, int pages);

    std::unique_ptr<sqlite3, DbCloser> db_;  // declared first: closed after the statements
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    // Last: stops before the statements and the connection go.
    std::unique_ptr<CheckpointWorker> checkpoints_;
};

}  // namespace engine
