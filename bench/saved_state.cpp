// What a flush of the saved state costs over doing the same work by hand (raw SQLite running
// the same statements with the same pragmas), and the longest a flush holds up the game.
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Interleaved.h"
#include "platform/store/SavedState.h"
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

// The longest a flush holds up the thread that calls it (wall time: waiting for the disk is
// the point), over 1,000 flushes of 10 keys.
template <class Flush>
void LongestFlush(const char* what, Flush flush) {
    std::vector<double> ms;
    for (int i = 0; i < 1000; ++i) {
        const auto start = std::chrono::steady_clock::now();
        flush(i);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    const auto over = std::count_if(ms.begin(), ms.end(), [](double m) { return m > 2.0; });
    fmt::print("longest {}: {:.2f} ms, 99th percentile {:.3f} ms, {} of 1000 over 2 ms\n", what,
               ms.back(), ms[989], over);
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
    }
    {
        ScratchDir dir;
        RawStore raw(dir.File());
        LongestFlush("raw flush (SQLite checkpoints on commit)", [&](int i) { raw.Save(keys, i); });
    }
    return 0;
}
