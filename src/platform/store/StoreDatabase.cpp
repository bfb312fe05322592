#include "platform/store/StoreDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/StoreSql.h"

namespace engine {
namespace {

// SQLite's allocation statistics take one process-wide mutex on every allocation, which the
// main thread's commits then share with the checkpoint worker: a worker put aside by the
// scheduler while it holds it stalls the flush. Nothing reads the statistics. This must come
// before SQLite starts; where something started it already, the statistics stay on.
void TurnOffSqliteMemoryStatistics() {
    static const int rc = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    if (rc != SQLITE_OK) LogDebug("SQLite was started before the store: memory statistics stay on");
}

using OpenStatus = StoreDatabase::OpenStatus;

struct Problem {
    OpenStatus status;
    std::string message;
    int code = SQLITE_OK;  // SQLite's, when it was SQLite that failed
};
using MaybeProblem = std::optional<Problem>;

// Only a file that is plainly no store is worth moving aside; anything about the disk, the
// permissions or another program (locked, read-only, cannot open a journal) is not.
OpenStatus StatusFor(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenStatus::Unusable;
        default:
            return OpenStatus::Unavailable;
    }
}

// The store holds the player's progress: nobody else may read it, whatever the umask. The
// journal files SQLite makes later take the same permissions.
void CreateOwnerOnly(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

// Why the game may not write here, or empty when it may (the directory holds the journal).
std::string WhyNotWritable(const std::filesystem::path& file, bool exists) {
    const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    if (::access(dir.c_str(), W_OK) != 0) return "its folder is read-only";
    if (exists && ::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    return "";
}

Problem SqliteProblem(sqlite3* db, int code) {
    return {StatusFor(code), sqlite3_errmsg(db), code};
}

// A full disk, a failing write or a lock held elsewhere may be gone by the next save; a
// missing folder or a file that cannot be opened at all stays as it is.
bool PassingProblem(int code) {
    switch (code & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return true;
        default:
            return false;
    }
}

Problem NotAStore(std::string_view why) {
    return {OpenStatus::Unusable, std::string(why)};
}

struct StmtDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using TempStatement = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

MaybeProblem Prepare(sqlite3* db, const char* sql, TempStatement& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    out.reset(stmt);
    if (rc != SQLITE_OK) return SqliteProblem(db, rc);
    return std::nullopt;
}

MaybeProblem Exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return SqliteProblem(db, rc);
    return std::nullopt;
}

// The first column of the first row as text ("" when there is no row).
MaybeProblem QueryText(sqlite3* db, const char* sql, std::string& out) {
    TempStatement stmt;
    if (auto problem = Prepare(db, sql, stmt)) return problem;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqliteProblem(db, rc);
    const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(stmt.get(), 0) : nullptr;
    out = text ? reinterpret_cast<const char*>(text) : "";
    return std::nullopt;
}

MaybeProblem QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    TempStatement stmt;
    if (auto problem = Prepare(db, sql, stmt)) return problem;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqliteProblem(db, rc);
    out = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    return std::nullopt;
}

MaybeProblem SetPragmas(sqlite3* db, const std::filesystem::path& file) {
    std::string mode;
    if (auto problem = QueryText(db, store_sql::kJournalModeWal, mode)) return problem;
    if (mode != "wal") {
        // Still atomic with a rollback journal, only slower; not worth refusing the file.
        LogWarn("saved state {}: journal mode is '{}', not 'wal'", file.string(), mode);
    }
    return Exec(db, store_sql::kSynchronousNormal);
}

MaybeProblem CreateSchema(sqlite3* db) {
    if (auto problem = Exec(db, "BEGIN IMMEDIATE")) return problem;
    std::string setId = fmt::format("PRAGMA application_id = {}", store_sql::kApplicationId);
    MaybeProblem problem = Exec(db, setId.c_str());
    if (!problem) problem = Exec(db, store_sql::kCreateTable);
    if (!problem) problem = Exec(db, "COMMIT");
    if (problem) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
}

MaybeProblem CheckColumns(sqlite3* db) {
    TempStatement stmt;
    if (auto problem = Prepare(db, "SELECT name FROM pragma_table_info('saved_state')", stmt))
        return problem;
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(stmt.get(), 0);
        names.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
    }
    if (rc != SQLITE_DONE) return SqliteProblem(db, rc);
    if (names != std::vector<std::string>{"key", "kind", "value"})
        return NotAStore("the saved_state table has an unexpected layout");
    return std::nullopt;
}

// Runs before anything writes: a file that is not ours must leave exactly as it came.
MaybeProblem CheckOwnership(sqlite3* db, bool& isNew) {
    sqlite3_busy_timeout(db, store_sql::kBusyTimeoutMs);
    // The store runs no functions that a file could ask for in its schema.
    if (auto problem = Exec(db, "PRAGMA trusted_schema = OFF")) return problem;
    // The first read of the file: a file that is no database fails here.
    std::int64_t applicationId = 0;
    std::int64_t objects = 0;
    if (auto problem = QueryInt(db, "PRAGMA application_id", applicationId)) return problem;
    if (auto problem = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) return problem;
    isNew = objects == 0 && applicationId == 0;
    if (isNew) return std::nullopt;
    if (applicationId != store_sql::kApplicationId)
        return NotAStore("it is a database of another program");
    return CheckColumns(db);
}

MaybeProblem CheckIntegrity(sqlite3* db) {
    std::string verdict;
    if (auto problem = QueryText(db, "PRAGMA quick_check(1)", verdict)) return problem;
    // The verdict spans lines; the report of it must not.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    if (verdict != "ok") return NotAStore(fmt::format("it is damaged ({})", verdict));
    return std::nullopt;
}

std::optional<float> DecodeFloat(sqlite3_stmt* stmt, int column) {
    int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (type != SQLITE_FLOAT) return std::nullopt;
    double value = sqlite3_column_double(stmt, column);
    // Converting a finite double beyond the float range is undefined.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<SavedState::Value> DecodeValue(sqlite3_stmt* stmt) {
    const unsigned char* kindText = sqlite3_column_text(stmt, 1);
    std::string_view kind = kindText ? reinterpret_cast<const char*>(kindText) : "";
    int type = sqlite3_column_type(stmt, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        std::int64_t value = sqlite3_column_int64(stmt, 2);
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    if (kind == "float") {
        if (auto value = DecodeFloat(stmt, 2)) return *value;
        return std::nullopt;
    }
    if (kind == "string" && type == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    }
    return std::nullopt;
}

MaybeProblem LoadRows(sqlite3* db, StoreDatabase::OpenResult& result) {
    TempStatement stmt;
    if (auto problem = Prepare(db, store_sql::kSelectAll, stmt)) return problem;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::optional<SavedState::Value> value = DecodeValue(stmt.get());
        if (!value || sqlite3_column_type(stmt.get(), 0) != SQLITE_TEXT) {
            ++result.malformedRows;
            continue;
        }
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        auto keyBytes = static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0));
        result.rows.emplace_back(std::string(key, keyBytes), std::move(*value));
    }
    if (rc != SQLITE_DONE) return SqliteProblem(db, rc);
    return std::nullopt;
}

const char* KindName(const SavedState::Value& value) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[value.index()];
}

}  // namespace

void StoreDatabase::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void StoreDatabase::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

StoreDatabase::StoreDatabase(sqlite3* db) : db_(db) {}
StoreDatabase::~StoreDatabase() = default;

StoreDatabase::OpenResult StoreDatabase::Open(const std::filesystem::path& file, Mode mode) {
    TurnOffSqliteMemoryStatistics();
    std::error_code ec;
    bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    if (existed && !std::filesystem::is_regular_file(file, ec))
        return {OpenStatus::Unusable, "it is not a file", nullptr, {}, 0};
    if (mode == Mode::ReadOnly) {
        if (!existed) return {OpenStatus::Unavailable, "there is no store yet", nullptr, {}, 0};
        return OpenForReading(file, "opened for reading only");
    }
    if (std::string why = WhyNotWritable(file, existed); !why.empty()) {
        if (!existed) return {OpenStatus::Unavailable, why, nullptr, {}, 0};
        return OpenForReading(file, why);
    }
    if (!existed) CreateOwnerOnly(file);
    OpenResult result;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<StoreDatabase> db(new StoreDatabase(raw));
    MaybeProblem problem;
    if (rc != SQLITE_OK) {
        problem = raw ? SqliteProblem(raw, rc) : Problem{StatusFor(rc), "out of memory"};
    } else if (sqlite3_db_readonly(raw, "main") == 1) {
        // SQLite quietly fell back to reading (a read-only mount): take the reading path.
        db.reset();
        return OpenForReading(file, "the file is read-only");
    }
    bool isNew = false;
    if (!problem) problem = CheckOwnership(raw, isNew);
    if (!problem) problem = SetPragmas(raw, file);
    if (!problem && isNew) problem = CreateSchema(raw);
    if (!problem) problem = CheckIntegrity(raw);
    if (!problem) problem = LoadRows(raw, result);
    std::string prepareError;
    if (!problem && !db->PrepareStatements(prepareError)) problem = NotAStore(prepareError);
    if (problem) {
        // Closing would fold the journal into the broken file and delete it: keep both as
        // they are for whoever looks at them later.
        if (raw) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Nothing to move aside when the file was never there.
        result.status = existed ? problem->status : OpenStatus::Unavailable;
        result.worthRetrying =
            result.status == OpenStatus::Unavailable && PassingProblem(problem->code);
        result.error = std::move(problem->message);
        result.rows.clear();
        return result;
    }
    // The commits no longer checkpoint on their own: the worker does it off the main thread.
    db->checkpoints_ = std::make_unique<CheckpointWorker>(file, kCheckpointPages);
    sqlite3_wal_hook(raw, &StoreDatabase::OnLogCommit, db.get());
    result.status = OpenStatus::Ok;
    result.db = std::move(db);
    return result;
}

StoreDatabase::OpenResult StoreDatabase::OpenForReading(const std::filesystem::path& file,
                                                        std::string why) {
    // A WAL store needs its shared-memory file; on a read-only mount that cannot be made, and
    // the file is read as it stands (nothing else can change it there).
    const std::string plain = "file:" + file.string();
    const std::string immutable = plain + "?immutable=1";
    OpenResult result;
    for (const std::string* uri : {&plain, &immutable}) {
        result = OpenResult{};
        sqlite3* raw = nullptr;
        int rc =
            sqlite3_open_v2(uri->c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::unique_ptr<StoreDatabase> db(new StoreDatabase(raw));
        MaybeProblem problem;
        if (rc != SQLITE_OK)
            problem = raw ? SqliteProblem(raw, rc) : Problem{StatusFor(rc), "out of memory"};
        bool isNew = false;
        if (!problem) problem = CheckOwnership(raw, isNew);
        // An empty file is a store nothing was ever saved in.
        if (!problem && !isNew) problem = CheckIntegrity(raw);
        if (!problem && !isNew) problem = LoadRows(raw, result);
        if (!problem) {
            result.status = OpenStatus::Ok;
            result.db = std::move(db);
            result.readOnly = true;
            result.readOnlyReason = why;
            return result;
        }
        result.status = problem->status;
        result.error = std::move(problem->message);
        result.rows.clear();
        if (result.status == OpenStatus::Unusable) break;  // plainly no store: no second try
    }
    return result;
}

bool StoreDatabase::PrepareStatements(std::string& error) {
    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        out.reset(stmt);
        if (rc != SQLITE_OK) error = fmt::format("{}: {}", sql, sqlite3_errmsg(db_.get()));
        return rc == SQLITE_OK;
    };
    return prepare(store_sql::kBegin, begin_) && prepare(store_sql::kCommit, commit_) &&
           prepare(store_sql::kRollback, rollback_) && prepare(store_sql::kUpsert, upsert_);
}

bool StoreDatabase::Step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);  // the bound key and text belong to the caller
    return rc == SQLITE_DONE;
}

bool StoreDatabase::Write(const Change& change) {
    sqlite3_stmt* stmt = upsert_.get();
    sqlite3_bind_text64(stmt, 1, change.key->data(), change.key->size(), SQLITE_STATIC,
                        SQLITE_UTF8);
    sqlite3_bind_text(stmt, 2, KindName(*change.value), -1, SQLITE_STATIC);
    if (auto i = std::get_if<std::int32_t>(change.value)) {
        sqlite3_bind_int(stmt, 3, *i);
    } else if (auto f = std::get_if<float>(change.value)) {
        sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(*change.value);
        sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return Step(stmt);
}

void StoreDatabase::RollBackIfOpen() {
    if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
}

int StoreDatabase::OnLogCommit(void* self, sqlite3*, const char*, int pages) {
    auto* db = static_cast<StoreDatabase*>(self);
    if (db->checkpoints_) db->checkpoints_->Committed(pages);
    return SQLITE_OK;
}

void StoreDatabase::WaitForCheckpoints() {
    if (checkpoints_) checkpoints_->Drain();
}

bool StoreDatabase::Commit(std::span<const Change> changes, std::string& error) {
    if (!begin_) {
        error = "the store was opened for reading only";
        return false;
    }
    bool ok = Step(begin_.get());
    for (std::size_t i = 0; ok && i < changes.size(); ++i) ok = Write(changes[i]);
    if (ok) ok = Step(commit_.get());
    if (ok) return true;
    // The extended code tells a failed write from a failed lock, which read alike.
    const int code = sqlite3_extended_errcode(db_.get());
    error = sqlite3_errmsg(db_.get());
    if (code != (code & 0xff)) error += fmt::format(" (code {})", code);
    RollBackIfOpen();
    return false;
}

}  // namespace engine
