#pragma once
// Folds a store's write-ahead log back into its file on a thread of its own, so that the
// checkpoint (which waits for the disk) never holds up a flush on the main thread. It opens its
// own connection to the file; committed data is in the log either way, so a checkpoint that is
// late or never runs loses nothing (the next open reads the log).
//
// A checkpoint writes the log's pages out and syncs them while the main thread may be
// appending the next commit to the same last page, and that append then waits for the disk.
// So once the log is long enough the worker waits for a quiet moment (no commit for
// kQuietBeforeCheckpoint; the game saves in bursts around events and scene changes) and only
// a log grown to kForcedPages is folded back in the middle of a burst. The commit after a
// complete checkpoint starts the log over and syncs its header; the worker makes that commit
// itself, in the same quiet moment.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class CheckpointWorker {
  public:
    static constexpr std::chrono::milliseconds kQuietBeforeCheckpoint{250};
    static constexpr int kForcedPages = 8000;

    CheckpointWorker(std::filesystem::path file, int checkpointPages);
    // Waits for a checkpoint under way, then stops.
    ~CheckpointWorker();
    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;

    // Told after every commit with the log's length in pages; returns at once, and takes no
    // lock unless this commit is the one that asks for a checkpoint.
    void Committed(int logPages);
    // Runs a checkpoint asked for, without waiting for quiet, and blocks until it has run
    // (tests, shutdown).
    void Drain();
    int checkpointsRun() const;

  private:
    using Clock = std::chrono::steady_clock;
    void Run();
    // With the lock held: true once the pending checkpoint may run.
    bool MayRunNow(std::unique_lock<std::mutex>& lock);
    sqlite3* Connect() const;
    void Checkpoint(sqlite3* db);
    bool QuietSince(Clock::rep commit) const;

    const std::filesystem::path file_;
    const int checkpointPages_;
    std::atomic<Clock::rep> lastCommit_{0};
    std::atomic<int> logPages_{0};
    std::atomic<bool> pending_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool draining_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    int checkpointsRun_ = 0;
    std::thread thread_;  // last: started once everything above exists
};

}  // namespace engine
