#pragma once
// The saved game state: a typed key-value map kept in memory and committed to SQLite.
// One thread uses a store; reads and writes never touch the disk, only Save does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class SavedState {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // Opens the store file, creating it when missing. A file that cannot be opened or read
    // as a store is moved aside (renamed with a time stamp), reported, and a fresh store
    // takes its place. Never throws for a bad file.
    // A store that may be read but not written (a read-only mount) is opened for reading: its
    // progress plays, nothing is saved, and that is said once. A store that cannot be opened
    // for writing for a reason of the moment (a disk full from the start) plays its progress
    // too, and each Save tries to open it again; until one does, the changes are unsaved.
    static std::unique_ptr<SavedState> Open(const std::filesystem::path& file);
    // Opens an existing store for looking only: nothing is created, moved or changed. Null
    // with the reason when the file is missing or is no valid store.
    static std::unique_ptr<SavedState> OpenReadOnly(const std::filesystem::path& file,
                                                    std::string& error);
    // A store that lives only in memory (tests, tools).
    static std::unique_ptr<SavedState> InMemory();
    // Changes not saved are dropped: nothing reaches the disk without Save.
    ~SavedState();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;

    // Commits every changed key in one transaction. Cheap when nothing changed. On failure
    // (disk full, file locked) it logs (once per distinct reason), keeps the changes for the
    // next Save and returns false. A read-only store keeps them too.
    bool Save();
    bool HasUnsavedChanges() const;
    bool ReadOnly() const;
    // Why the last Save failed (or why a read-only store cannot save); empty while it works.
    const std::string& SaveProblem() const;

    // The stored value in its own type, or nothing for a key never written.
    std::optional<Value> Raw(const std::string& key) const;
    // Counts every write to any store and every store made: a value read from a store is still
    // what the store holds while this count stays the same (for settings read every frame).
    static std::uint64_t WritesEverywhere();
    // Every key with its value, sorted by key.
    std::vector<std::pair<std::string, Value>> All() const;

    // The file behind the store; empty when it lives in memory only.
    const std::filesystem::path& File() const;

  private:
    struct Impl;
    explicit SavedState(std::unique_ptr<Impl> impl);
    friend struct SavedStateFactory;
    std::unique_ptr<Impl> impl_;
};

// value + amount, stopping at the ends of the int range: a saved counter never wraps.
int AddSaturating(int value, int amount);

// "lion" + 3 -> "lion3": the indexed key families of the saved state.
std::string IndexedKey(std::string_view prefix, int index);

// --data-dir when given, else $XDG_DATA_HOME/savanna-hunt, else ~/.local/share/savanna-hunt.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override);
// Creates the directory (and parents) with owner-only permissions. False with a log line
// when it cannot be created.
bool EnsureDataDir(const std::filesystem::path& dir);
// The store's file name inside the data directory.
inline constexpr const char* kSavedStateFileName = "saved-state.db";

}  // namespace engine
