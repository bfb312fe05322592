#pragma once
// One game per data directory: the running game holds an advisory lock on a file there, so a
// second game on the same directory can say so instead of writing over the first one's saves.
// The prefs command takes no lock: it only reads, or writes one key in one transaction.
#include <filesystem>
#include <string>

namespace app {

class DataDirLock {
  public:
    enum class Outcome {
        Held,         // ours until the game ends
        HeldByOther,  // another game runs on this directory
        NoLock,       // the directory takes no lock file (read-only): the game plays without it
    };

    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    Outcome outcome() const { return outcome_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    Outcome outcome_ = Outcome::NoLock;
};

inline constexpr const char* kDataDirLockFileName = "savanna.lock";

}  // namespace app
