#pragma once
// A SQLite VFS over the default one that fails the Nth call of one kind of file operation
// (write, sync, truncate or lock), for tests of what the saved state does when the disk
// lets it down. Installed as the default VFS while it lives, so the code under test needs no
// hook of its own.
#include <sqlite3.h>

namespace test {

enum class FaultKind { Write, Sync, Truncate, Lock };

const char* FaultKindName(FaultKind kind);

class FaultyVfs {
  public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // The nth call (1-based) of this kind from now on fails, and so does every later one
    // until Disarm: a disk that broke stays broken.
    void FailFrom(FaultKind kind, int nth);
    void Disarm();
    // Calls of the armed kind since FailFrom; tells a test when N went past the last call.
    int callsSeen() const;
    bool failedAny() const;
};

}  // namespace test
