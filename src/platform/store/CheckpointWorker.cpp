#include "platform/store/CheckpointWorker.h"

#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/store/StoreSql.h"

namespace engine {

CheckpointWorker::CheckpointWorker(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { Run(); }) {}

CheckpointWorker::~CheckpointWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CheckpointWorker::Request() {
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

void CheckpointWorker::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (!pending_ && !busy_) || stopping_; });
}

int CheckpointWorker::checkpointsRun() const {
    std::lock_guard lock(mutex_);
    return checkpointsRun_;
}

void CheckpointWorker::Run() {
    sqlite3* db = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_) break;
        pending_ = false;
        busy_ = true;
        lock.unlock();
        if (!db) {
            // No CREATE: the store made the file; a file gone meanwhile is not made again.
            if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                LogWarn("saved state {}: checkpoint connection failed: {}", file_.string(),
                        db ? sqlite3_errmsg(db) : "out of memory");
                sqlite3_close_v2(db);
                db = nullptr;
            } else {
                sqlite3_busy_timeout(db, store_sql::kBusyTimeoutMs);
                // A connection sees the file's log only once it has read the file.
                sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            }
        }
        // Passive: takes no lock that the main thread's commits wait for.
        if (db && sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                            nullptr) != SQLITE_OK)
            LogWarn("saved state {}: checkpoint failed: {}", file_.string(), sqlite3_errmsg(db));
        lock.lock();
        busy_ = false;
        ++checkpointsRun_;
        idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
    lock.unlock();
    // This connection never checkpoints on close: the store's own connection does that last.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
}

}  // namespace engine
