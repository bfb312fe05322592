#include "platform/store/CheckpointWorker.h"

#include <sqlite3.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/store/StoreSql.h"

namespace engine {

CheckpointWorker::CheckpointWorker(std::filesystem::path file, int checkpointPages)
    : file_(std::move(file)), checkpointPages_(checkpointPages), thread_([this] { Run(); }) {}

CheckpointWorker::~CheckpointWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CheckpointWorker::Committed(int logPages) {
    lastCommit_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    logPages_.store(logPages, std::memory_order_relaxed);
    if (logPages < checkpointPages_) return;
    const bool forced = logPages >= kForcedPages;
    if (pending_.exchange(true) && !forced) return;
    std::lock_guard lock(mutex_);  // so the worker cannot miss the wake-up
    wake_.notify_one();
}

void CheckpointWorker::Drain() {
    std::unique_lock lock(mutex_);
    draining_ = true;
    wake_.notify_one();
    idle_.wait(lock, [this] { return (!pending_ && !busy_) || stopping_; });
    draining_ = false;
}

int CheckpointWorker::checkpointsRun() const {
    std::lock_guard lock(mutex_);
    return checkpointsRun_;
}

bool CheckpointWorker::MayRunNow(std::unique_lock<std::mutex>& lock) {
    for (;;) {
        if (stopping_ || !pending_) return false;
        if (draining_ || logPages_.load(std::memory_order_relaxed) >= kForcedPages) return true;
        const Clock::time_point last{Clock::duration{lastCommit_.load(std::memory_order_relaxed)}};
        const Clock::time_point quietFrom = last + kQuietBeforeCheckpoint;
        if (Clock::now() >= quietFrom) return true;
        wake_.wait_until(lock, quietFrom);
    }
}

sqlite3* CheckpointWorker::Connect() const {
    sqlite3* db = nullptr;
    // No CREATE: the store made the file; a file gone meanwhile is not made again.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        LogWarn("saved state {}: checkpoint connection failed: {}", file_.string(),
                db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, store_sql::kBusyTimeoutMs);
    sqlite3_exec(db, store_sql::kSynchronousNormal, nullptr, nullptr, nullptr);
    // A connection sees the file's log only once it has read the file.
    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    return db;
}

bool CheckpointWorker::QuietSince(Clock::rep commit) const {
    return lastCommit_.load(std::memory_order_relaxed) == commit;
}

void CheckpointWorker::Checkpoint(sqlite3* db) {
    const Clock::rep decidedAt = lastCommit_.load(std::memory_order_relaxed);
    int logFrames = 0;
    int copiedFrames = 0;
    // Passive: takes no lock that the main thread's commits wait for.
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                  &copiedFrames) != SQLITE_OK) {
        LogWarn("saved state {}: checkpoint failed: {}", file_.string(), sqlite3_errmsg(db));
        return;
    }
    // The next commit starts the log over and syncs its new header first: that wait for the
    // disk is taken here, while the game is still not saving, by a commit that changes
    // nothing (the file's id written again).
    if (logFrames <= 0 || copiedFrames != logFrames || !QuietSince(decidedAt)) return;
    const std::string rewriteId =
        "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(store_sql::kApplicationId) +
        "; COMMIT";
    if (sqlite3_exec(db, rewriteId.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        LogDebug("saved state {}: log not started over: {}", file_.string(), sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void CheckpointWorker::Run() {
    sqlite3* db = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!MayRunNow(lock)) {
            if (stopping_) break;
            continue;
        }
        pending_ = false;
        busy_ = true;
        lock.unlock();
        if (!db) db = Connect();
        if (db) Checkpoint(db);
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
