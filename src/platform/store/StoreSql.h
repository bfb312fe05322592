#pragma once
// The saved state's on-disk layout. The benchmark uses the same text to compare against raw
// SQLite, so keep every statement here.
#include <cstdint>

namespace engine::store_sql {

// Marks a file as ours, so a database of some other program is never taken for a store.
inline constexpr std::int32_t kApplicationId = 0x53764831;  // "SvH1"

inline constexpr const char* kTable = "saved_state";

// One row per key. Ints are INTEGER, floats REAL (a double holds every float exactly; SQLite
// turns NaN into NULL, read back as NaN), strings TEXT.
inline constexpr const char* kCreateTable =
    "CREATE TABLE saved_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value,"
    " CHECK ((kind = 'int' AND typeof(value) = 'integer')"
    "     OR (kind = 'float' AND typeof(value) IN ('real', 'null'))"
    "     OR (kind = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";

inline constexpr const char* kSelectAll = "SELECT key, kind, value FROM saved_state";

inline constexpr const char* kUpsert =
    "INSERT INTO saved_state (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

inline constexpr const char* kBegin = "BEGIN IMMEDIATE";
inline constexpr const char* kCommit = "COMMIT";
inline constexpr const char* kRollback = "ROLLBACK";

// Set on every open: the journal mode is stored in the file, synchronous is per connection.
inline constexpr const char* kJournalModeWal = "PRAGMA journal_mode = WAL";
inline constexpr const char* kSynchronousNormal = "PRAGMA synchronous = NORMAL";
inline constexpr int kBusyTimeoutMs = 500;

}  // namespace engine::store_sql
