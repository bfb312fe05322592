/*
 * Keeps the game's progress in a map and writes changed entries to the database when Save is
 * called. Opening loads the file's rows into the map; getters and setters then work on the map
 * alone, and a setter lists each changed entry once in a dirty list. Save turns that list into one
 * transaction and empties it only on success. Depending on how the open went, a store is writable,
 * read-only, memory only, or waiting to reopen its file, and Save picks its path from the
 * readOnly, reopenToSave and db fields.
 */
#include "platform/store/SavedState.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/store/MoveAside.h"
#include "platform/store/StoreDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using OpenStatus = StoreDatabase::OpenStatus;

// Floats compare by their bits, so writing -0.0 over 0.0 (or NaN over NaN) is not skipped.
bool SameValue(const SavedState::Value& a, const SavedState::Value& b) {
    // Must come first: it guarantees that b holds a float whenever a does. An int 1 and a float
    // 1.0 are therefore different values.
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Opens the store, moving a broken file aside once. Gives nothing when only memory is left;
// every outcome but a clean open logs exactly one line.
StoreDatabase::OpenResult OpenOrReplace(const fs::path& file) {
    StoreDatabase::OpenResult result = StoreDatabase::Open(file);
    // Tested before the status, because a read-only open also counts as a success and would
    // otherwise pass without its warning.
    if (result.readOnly) {
        LogWarn("saved state {}: {}; your progress is loaded, but nothing can be saved this run",
                file.string(), result.readOnlyReason);
        return result;
    }
    if (result.status == OpenStatus::Unavailable) {
        if (result.worthRetrying) return result;  // said where the store waits for the disk
        LogError("saved state {} cannot be opened ({}); progress is kept in memory only this run",
                 file.string(), result.error);
        return result;
    }
    if (result.status == OpenStatus::Ok) return result;

    std::string moveError;
    std::optional<fs::path> moved = MoveAside(file, moveError);
    if (!moved) {
        LogError(
            "saved state {} cannot be read ({}) and could not be moved aside ({}); progress is "
            "kept in memory only this run",
            file.string(), result.error, moveError);
        // A result without a database makes FromResult build a memory-only store.
        return {};
    }
    // Saved now, since the second open overwrites result and the later messages need both reasons.
    std::string readError = std::move(result.error);
    result = StoreDatabase::Open(file);
    if (result.status != OpenStatus::Ok && result.worthRetrying) {
        // The store that waits for the disk says the rest.
        LogWarn("saved state {} cannot be read ({}); moved it to {}", file.string(), readError,
                moved->string());
        return result;
    }
    if (result.status != OpenStatus::Ok) {
        LogError(
            "saved state {} cannot be read ({}); moved it to {}, but a fresh store cannot be "
            "created either ({}); progress is kept in memory only this run",
            file.string(), readError, moved->string(), result.error);
        return result;
    }
    LogWarn("saved state {} cannot be read ({}); moved it to {} and started a fresh one",
            file.string(), readError, moved->string());
    return result;
}

}  // namespace

// An entry's dirty flag is true exactly while its pointer is in the dirty list. Set and Save
// change the two together, and entries are never erased, so the listed pointers stay valid.
struct SavedState::Impl {
    struct Entry {
        Value value;
        bool dirty = false;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    fs::path file;
    std::unique_ptr<StoreDatabase> db;  // null: memory only
    Entries entries;
    // Element pointers of an unordered_map survive rehashing.
    std::vector<Entries::value_type*> dirty;
    // Holds pointers into entries, not copies. Commit rebuilds it on each call, and keeping it as
    // a member lets its capacity be reused.
    std::vector<StoreDatabase::Change> changes;
    bool readOnly = false;
    // The file could not be opened for writing at the start (a full disk): every save tries
    // to open it again before it commits.
    bool reopenToSave = false;
    std::string problem;  // why the last save failed; empty while saving works

    const Value* Find(const std::string& key) const {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second.value;
    }

    template <class T>
    const T* FindAs(const std::string& key) const {
        const Value* value = Find(key);
        return value ? std::get_if<T>(value) : nullptr;
    }

    void Set(const std::string& key, Value value) {
        auto [it, inserted] = entries.try_emplace(key);
        Entry& entry = it->second;
        // A new entry starts as int 0, so without the inserted test SetInt("gold", 0) on an
        // unknown key would look unchanged and never be saved.
        if (!inserted && SameValue(entry.value, value)) return;
        entry.value = std::move(value);
        // Already listed: the pointer leads to the newest value, so several writes between saves
        // cost one row. Setting the old value back does not take the entry off the list.
        if (entry.dirty) return;
        entry.dirty = true;
        dirty.push_back(&*it);
    }

    // One transaction of every changed key. A failure keeps them all for the next try and is
    // logged once for each new reason (a full disk saying so at every flush helps nobody).
    bool Commit() {
        changes.clear();
        for (auto* element : dirty) changes.push_back({&element->first, &element->second.value});
        std::string error;
        if (db->Commit(changes, error)) {
            if (!problem.empty()) LogInfo("saved state {} is saved again", file.string());
            problem.clear();
            return true;
        }
        return Failed(error);
    }

    bool Failed(const std::string& error) {
        if (error != problem) {
            LogError("saving {} failed ({}); {} changes are kept and saved again later",
                     file.string(), error, dirty.size());
        }
        problem = error;
        return false;
    }

    // The store is opened now, or the failure is reported as a failed save. Broken files are
    // never moved aside here: only the start decides that.
    bool Reopen() {
        // Only the connection is taken from this result. The rows it read are dropped, because the
        // map already holds the progress along with the newer changes.
        StoreDatabase::OpenResult result = StoreDatabase::Open(file);
        if (!result.db) return Failed(result.error);
        // A store that can only be read is no use to Save, so db stays null and reopenToSave stays
        // set for another try.
        if (result.readOnly) return Failed(result.readOnlyReason);
        db = std::move(result.db);
        reopenToSave = false;
        return true;
    }

    bool Save() {
        // With nothing to write this succeeds even for a read-only store, and a store waiting for
        // its file does not try to open it.
        if (dirty.empty()) return true;
        if (readOnly) return false;  // said once when the store was opened
        if (reopenToSave && !Reopen()) return false;
        // A memory-only store has no db, so it skips the commit and just marks its changes as
        // saved.
        if (db && !Commit()) return false;
        // The flags are cleared through the list, so this must happen before the list is emptied.
        // A flag left true would keep Set from ever listing that entry again.
        for (auto* element : dirty) element->second.dirty = false;
        dirty.clear();
        return true;
    }
};

namespace {
std::uint64_t gWritesEverywhere = 0;
}  // namespace

std::uint64_t SavedState::WritesEverywhere() {
    return gWritesEverywhere;
}

SavedState::SavedState(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    // Counted because a new store may hold other values than the one a reader cached from.
    ++gWritesEverywhere;
}
SavedState::~SavedState() = default;

// As a friend of SavedState it reaches the private constructor and Impl, which keeps the
// StoreDatabase types out of the public header.
struct SavedStateFactory {
    static std::unique_ptr<SavedState> FromResult(const fs::path& file,
                                                  StoreDatabase::OpenResult result);
    static std::unique_ptr<SavedState> WaitingForTheDisk(const fs::path& file,
                                                         const std::string& error);
};

std::unique_ptr<SavedState> SavedState::Open(const fs::path& file) {
    StoreDatabase::OpenResult result = OpenOrReplace(file);
    if (!result.db && result.worthRetrying)
        return SavedStateFactory::WaitingForTheDisk(file, result.error);
    return SavedStateFactory::FromResult(file, std::move(result));
}

// The progress as the file holds it (read without writing anything), and the changes kept
// until a save can open the file for writing.
std::unique_ptr<SavedState> SavedStateFactory::WaitingForTheDisk(const fs::path& file,
                                                                 const std::string& error) {
    StoreDatabase::OpenResult reading = StoreDatabase::Open(file, StoreDatabase::Mode::ReadOnly);
    if (reading.db) {
        LogError(
            "saved state {} cannot be opened for saving ({}); your progress is loaded, and "
            "changes are kept and saved once it can be opened",
            file.string(), error);
    } else {
        LogError(
            "saved state {} cannot be opened ({}); changes are kept and saved once it can be "
            "opened",
            file.string(), error);
    }
    // Gives a store filled from the file, or an empty memory-only one when even reading failed.
    // The lines below turn either into a store that waits to save.
    std::unique_ptr<SavedState> state = FromResult(file, std::move(reading));
    SavedState::Impl& impl = *state->impl_;
    impl.file = file;
    // Drops the reading connection; the first Save with changes opens a writing one through
    // Reopen.
    impl.db.reset();
    // FromResult set this for a read-only open. Left true, Save would return false before it ever
    // tried to reopen.
    impl.readOnly = false;
    impl.reopenToSave = true;
    // Already logged above, so a first Save that fails for the same reason stays quiet, while
    // SaveProblem has an answer from the start.
    impl.problem = error;
    return state;
}

std::unique_ptr<SavedState> SavedState::OpenReadOnly(const fs::path& file, std::string& error) {
    StoreDatabase::OpenResult result = StoreDatabase::Open(file, StoreDatabase::Mode::ReadOnly);
    if (!result.db) {
        error = file.string() + ": " + result.error;
        return nullptr;
    }
    return SavedStateFactory::FromResult(file, std::move(result));
}

std::unique_ptr<SavedState> SavedStateFactory::FromResult(const fs::path& file,
                                                          StoreDatabase::OpenResult result) {
    using Impl = SavedState::Impl;
    if (!result.db) return SavedState::InMemory();
    if (result.malformedRows > 0) {
        LogWarn("saved state {}: ignored {} entries of an unknown shape", file.string(),
                result.malformedRows);
    }
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->db = std::move(result.db);
    impl->readOnly = result.readOnly;
    if (result.readOnly) impl->problem = result.readOnlyReason;
    impl->entries.reserve(result.rows.size());
    // Loaded entries start clean, so the first Save writes only what changed after loading.
    for (auto& [key, value] : result.rows)
        impl->entries.emplace(std::move(key), Impl::Entry{value});
    // The constructor is private, which rules out make_unique here.
    return std::unique_ptr<SavedState>(new SavedState(std::move(impl)));
}

std::unique_ptr<SavedState> SavedState::InMemory() {
    return std::unique_ptr<SavedState>(new SavedState(std::make_unique<Impl>()));
}

// The types must match, as nothing is converted: a key holding the float 2.5 gives defaultValue
// here, though HasKey says true. The other typed getters work the same way.
int SavedState::GetInt(const std::string& key, int defaultValue) const {
    const std::int32_t* value = impl_->FindAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float SavedState::GetFloat(const std::string& key, float defaultValue) const {
    const float* value = impl_->FindAs<float>(key);
    return value ? *value : defaultValue;
}

std::string SavedState::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = impl_->FindAs<std::string>(key);
    return value ? *value : defaultValue;
}

void SavedState::SetInt(const std::string& key, int value) {
    // Counts even when Set finds the value unchanged, so a cached reader may look again needlessly
    // but never keeps an old value.
    ++gWritesEverywhere;
    impl_->Set(key, static_cast<std::int32_t>(value));
}
void SavedState::SetFloat(const std::string& key, float value) {
    ++gWritesEverywhere;
    impl_->Set(key, value);
}
void SavedState::SetString(const std::string& key, const std::string& value) {
    ++gWritesEverywhere;
    impl_->Set(key, value);
}

bool SavedState::HasKey(const std::string& key) const {
    return impl_->Find(key) != nullptr;
}

bool SavedState::Save() {
    return impl_->Save();
}
// False for a store waiting to reopen its file: that one may still save later.
bool SavedState::ReadOnly() const {
    return impl_->readOnly;
}
// Refers to the live text, which a later Save may change; copy it to compare reasons over time.
const std::string& SavedState::SaveProblem() const {
    return impl_->problem;
}
bool SavedState::HasUnsavedChanges() const {
    return !impl_->dirty.empty();
}

std::optional<SavedState::Value> SavedState::Raw(const std::string& key) const {
    const Value* value = impl_->Find(key);
    if (!value) return std::nullopt;
    return *value;
}

std::vector<std::pair<std::string, SavedState::Value>> SavedState::All() const {
    std::vector<std::pair<std::string, Value>> all;
    all.reserve(impl_->entries.size());
    for (const auto& [key, entry] : impl_->entries) all.emplace_back(key, entry.value);
    // The map has no order of its own. Keys compare character by character, so "lion10" comes
    // before "lion2".
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

const fs::path& SavedState::File() const {
    return impl_->file;
}

int AddSaturating(int value, int amount) {
    // Added in the wider type, where two ints cannot overflow: 2147483647 + 1 gives 2147483648,
    // which the clamp brings back to 2147483647.
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

// No separator is added, so a prefix should not end in a digit: "wave1" with 2 and "wave" with 12
// both give "wave12".
std::string IndexedKey(std::string_view prefix, int index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

}  // namespace engine
