// What a flush of the saved state costs over doing the same work by hand (raw SQLite running
// the same statements with the same pragmas), and the longest a flush holds up the game.
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Interleaved.h"
#include "platform/store/SavedState.h"
#include "platform/store/StoreDatabase.h"
#include "platform/store/StoreSql.h"

namespace {

namespace fs = std::filesystem;

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "savanna-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path File() const { return path_ / engine::kSavedStateFileName; }

  private:
    fs::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(engine::IndexedKey("Key", i));
    return keys;
}

// The store's own SQL driven directly: same schema, same pragmas, one transaction per save.
class RawStore {
  public:
    explicit RawStore(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db_, engine::store_sql::kBusyTimeoutMs);
        Exec(engine::store_sql::kJournalModeWal);
        Exec(engine::store_sql::kSynchronousNormal);
        Exec(engine::store_sql::kCreateTable);
        begin_ = Prepare(engine::store_sql::kBegin);
        upsert_ = Prepare(engine::store_sql::kUpsert);
        commit_ = Prepare(engine::store_sql::kCommit);
    }
    ~RawStore() {
        for (sqlite3_stmt* stmt : {begin_, upsert_, commit_}) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    void Save(const std::vector<std::string>& keys, int value) {
        Step(begin_);
        for (const std::string& key : keys) {
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, value);
            Step(upsert_);
        }
        Step(commit_);
    }

  private:
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        return stmt;
    }
    void Step(sqlite3_stmt* stmt) {
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(stmt);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

// Interleaved blocks of flushes: the store (SetInt for every key, then Save) against the same
// statements run by hand on a file of its own.
void FlushRatio(int keyCount) {
    ScratchDir gameDir, rawDir;
    auto store = engine::SavedState::Open(gameDir.File());
    RawStore raw(rawDir.File());
    const std::vector<std::string> keys = Keys(keyCount);
    constexpr int kFlushesPerBlock = 50;
    int gameValue = 0, rawValue = 0;
    const bench::Blocks blocks = bench::Interleave(
        15,
        [&] {
            for (int i = 0; i < kFlushesPerBlock; ++i) {
                ++gameValue;
                for (const std::string& key : keys) store->SetInt(key, gameValue);
                store->Save();
            }
        },
        [&] {
            for (int i = 0; i < kFlushesPerBlock; ++i) raw.Save(keys, ++rawValue);
        });
    bench::PrintRatio(fmt::format("flush/{}", keyCount), blocks, kFlushesPerBlock, "flush");
}

// One flush as the calling thread saw it: wall time, its own CPU time, and how often it was
// switched out because it waited (the disk, a lock) or because the scheduler took the core.
struct FlushTiming {
    double wallMs = 0.0;
    double cpuMs = 0.0;
    long waits = 0;
    long preemptions = 0;
};

struct ThreadUsage {
    double cpuMs;
    long voluntary;
    long involuntary;
};

ThreadUsage Usage() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {bench::ThreadSeconds() * 1e3, u.ru_nvcsw, u.ru_nivcsw};
}

// The longest a flush holds up the thread that calls it (wall time: waiting for the disk is
// the point), over 1,000 flushes of 10 keys. The slowest three are shown with what the
// thread did meanwhile: a flush that was only put aside by a busy machine (preempted, little
// CPU, no wait) is not the store's stall.
template <class Flush>
void LongestFlush(const char* what, Flush flush, int burst = 1000,
                  std::chrono::milliseconds pause = {}) {
    std::vector<FlushTiming> timings;
    for (int i = 0; i < 1000; ++i) {
        if (i > 0 && i % burst == 0) std::this_thread::sleep_for(pause);
        const ThreadUsage before = Usage();
        const auto start = std::chrono::steady_clock::now();
        flush(i);
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const ThreadUsage after = Usage();
        timings.push_back({wall, after.cpuMs - before.cpuMs, after.voluntary - before.voluntary,
                           after.involuntary - before.involuntary});
    }
    std::sort(timings.begin(), timings.end(),
              [](const FlushTiming& a, const FlushTiming& b) { return a.wallMs > b.wallMs; });
    const auto over = std::count_if(timings.begin(), timings.end(),
                                    [](const FlushTiming& t) { return t.wallMs > 2.0; });
    const auto overUnpreempted = std::count_if(timings.begin(), timings.end(), [](auto& t) {
        return t.wallMs > 2.0 && t.preemptions == 0;
    });
    fmt::print(
        "longest {}: {:.2f} ms, 99th percentile {:.3f} ms, {} of 1000 over 2 ms ({} of them "
        "not preempted)\n",
        what, timings[0].wallMs, timings[10].wallMs, over, overUnpreempted);
    for (int i = 0; i < 3; ++i)
        fmt::print("  {:.2f} ms: {:.2f} ms CPU, {} waits, {} preemptions\n", timings[i].wallMs,
                   timings[i].cpuMs, timings[i].waits, timings[i].preemptions);
}

}  // namespace

int main() {
    fmt::print(
        "Saved state flush against raw SQLite (same SQL and pragmas), interleaved blocks "
        "of 50 flushes, thread CPU time:\n");
    for (int keys : {1, 10, 100, 200}) FlushRatio(keys);
    const std::vector<std::string> keys = Keys(10);
    {
        ScratchDir dir;
        auto store = engine::SavedState::Open(dir.File());
        LongestFlush("game flush", [&](int i) {
            for (const std::string& key : keys) store->SetInt(key, i);
            store->Save();
        });
        const auto wal = fs::path(dir.File().string() + "-wal");
        std::error_code ec;
        fmt::print("  the log holds {:.1f} MiB at the end; it is folded back at the next pause\n",
                   static_cast<double>(fs::file_size(wal, ec)) / (1 << 20));
    }
    {
        // As the game saves: bursts with pauses between, in which the log is folded back. The
        // untimed flushes first bring the log to the length that asks for a checkpoint.
        ScratchDir dir;
        auto store = engine::SavedState::Open(dir.File());
        auto save = [&](int i) {
            for (const std::string& key : keys) store->SetInt(key, i);
            store->Save();
        };
        for (int i = 0; i < engine::StoreDatabase::kCheckpointPages; ++i) save(-i);
        LongestFlush("game flush in bursts of 50, 300 ms apart (checkpoints in the pauses)", save,
                     50, std::chrono::milliseconds(300));
    }
    {
        ScratchDir dir;
        RawStore raw(dir.File());
        LongestFlush("raw flush (SQLite checkpoints on commit)", [&](int i) { raw.Save(keys, i); });
    }
    return 0;
}
