// What the saved state costs over doing the same work by hand: Save() against raw SQLite running
// the same statements, and GetInt/SetInt against a plain hash map. Ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "TimingReporter.h"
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

void BM_SavedStateSave(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::SavedState::Open(dir.File());
    std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys) store->SetInt(key, value);
        store->Save();
    }
    if (store->HasUnsavedChanges()) state.SkipWithError("Save failed");
}
BENCHMARK(BM_SavedStateSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteSave(benchmark::State& state) {
    ScratchDir dir;
    RawStore store(dir.File());
    std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) store.Save(keys, ++value);
}
BENCHMARK(BM_RawSqliteSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// About as many keys as the game keeps.
constexpr int kGameKeys = 200;

void BM_SavedStateGetInt(benchmark::State& state) {
    auto store = engine::SavedState::InMemory();
    std::vector<std::string> keys = Keys(kGameKeys);
    for (int i = 0; i < kGameKeys; ++i) store->SetInt(keys[i], i);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[next]));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_SavedStateGetInt);

void BM_MapGetInt(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    std::vector<std::string> keys = Keys(kGameKeys);
    for (int i = 0; i < kGameKeys; ++i) map[keys[i]] = i;
    std::size_t next = 0;
    for (auto _ : state) {
        auto it = map.find(keys[next]);
        benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_MapGetInt);

void BM_SavedStateSetInt(benchmark::State& state) {
    auto store = engine::SavedState::InMemory();
    std::vector<std::string> keys = Keys(kGameKeys);
    for (int i = 0; i < kGameKeys; ++i) store->SetInt(keys[i], i);
    std::size_t next = 0;
    int value = 0;
    for (auto _ : state) {
        store->SetInt(keys[next], ++value);
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_SavedStateSetInt);

void BM_MapSetInt(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    std::vector<std::string> keys = Keys(kGameKeys);
    for (int i = 0; i < kGameKeys; ++i) map[keys[i]] = i;
    std::size_t next = 0;
    int value = 0;
    for (auto _ : state) {
        map[keys[next]] = ++value;
        benchmark::ClobberMemory();
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_MapSetInt);

class RatioReporter : public TimingReporter {
  public:
    void PrintRatios(std::ostream& out) const {
        out << "\nSaved state against doing it by hand (1.00x = no overhead):\n";
        for (const char* keys : {"1", "10", "100"}) {
            PrintRatio(out, std::string("Save, ") + keys + " changed keys, vs raw SQLite",
                       std::string("BM_SavedStateSave/") + keys,
                       std::string("BM_RawSqliteSave/") + keys);
        }
        PrintRatio(out, "GetInt vs unordered_map lookup", "BM_SavedStateGetInt", "BM_MapGetInt");
        PrintRatio(out, "SetInt vs unordered_map assign", "BM_SavedStateSetInt", "BM_MapSetInt");
    }

  private:
    void PrintRatio(std::ostream& out, const std::string& what, const std::string& ours,
                    const std::string& baseline) const {
        const double a = Time(ours);
        const double b = Time(baseline);
        if (a <= 0.0 || b <= 0.0) return;  // filtered out
        out << "  " << what << ": " << fmt::format("{:.2f}x", a / b) << '\n';
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
