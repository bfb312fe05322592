/*
 * Shims SQLite's default VFS: the constructor registers a copy of it as the new default, and Open
 * wraps each file it opens in a FaultyFile. SQLite's calls on such a file go through kMethods,
 * which passes them to the real file, but writes, syncs, truncates and lock requests ask Fails
 * first. The arming, the copied VFS and the pointer to the one beneath are shared by the whole
 * process, so only one FaultyVfs can live at a time.
 */
#include "support/FaultyVfs.h"

#include <cstring>
#include <stdexcept>

namespace test {
namespace {

// One armed fault at a time; tests run one store at a time in this process.
struct Arming {
    bool armed = false;
    FaultKind kind = FaultKind::Write;
    int nth = 0;
    // Counts calls of the armed kind only, the failing ones included.
    int seen = 0;
    bool failed = false;
};
Arming arming;

// Counts a call of this kind and says whether it must fail.
bool Fails(FaultKind kind) {
    // Calls of another kind return here uncounted, so nth refers to the armed kind alone.
    if (!arming.armed || arming.kind != kind) return false;
    ++arming.seen;
    // With nth 3, calls one and two pass; the third and all later ones fail, because seen only
    // grows until the next FailFrom.
    if (arming.seen < arming.nth) return false;
    arming.failed = true;
    return true;
}

// Our file: the method table first (SQLite's view of it), the real file right after.
struct FaultyFile {
    // Must stay the first member: SQLite hands back a pointer to it, and Real casts that pointer
    // to the whole FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}
int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    // Asked before forwarding, so a failed write leaves the real file untouched instead of half
    // written.
    if (Fails(FaultKind::Write)) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), buf, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (Fails(FaultKind::Truncate)) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (Fails(FaultKind::Sync)) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    // An I/O error and not SQLITE_BUSY, so SQLite sees a broken disk rather than a lock someone
    // else holds.
    if (Fails(FaultKind::Lock)) return SQLITE_IOERR_LOCK;
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
// WAL locks share one count with Lock above. The flag is tested first, so releases are not counted
// either.
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // Only taking a lock can fail; letting go always works.
    if ((flags & SQLITE_SHM_LOCK) && Fails(FaultKind::Lock)) return SQLITE_IOERR_LOCK;
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// Filled by position, so the order must match sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and the fetch methods are present.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

sqlite3_vfs* underlying = nullptr;
// Static because SQLite keeps the pointer it is given for as long as the VFS is registered.
sqlite3_vfs faulty;

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultyFile*>(file);
    // The real file's bytes start right behind ours, in the room the constructor reserved through
    // szOsFile.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    // SQLite closes a file whose pMethods is set even when xOpen failed, so it stays null until
    // the real file is open.
    ours->base.pMethods = nullptr;
    int rc = underlying->xOpen(underlying, name, ours->real, flags, outFlags);
    // A real file that failed to open is not ours to close either.
    if (rc == SQLITE_OK && ours->real->pMethods) {
        // kMethods forwards to the version 3 methods without checking, so a real file with a
        // shorter table must not get that far.
        if (ours->real->pMethods->iVersion < 3)
            throw std::logic_error("the default VFS's files lack the methods WAL needs");
        ours->base.pMethods = &kMethods;
    }
    return rc;
}

// This and the next two hand on the underlying VFS in place of ours, so its functions receive the
// object they belong to.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return underlying->xDelete(underlying, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return underlying->xAccess(underlying, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return underlying->xFullPathname(underlying, name, size, out);
}

}  // namespace

const char* FaultKindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Write:
            return "write";
        case FaultKind::Sync:
            return "sync";
        case FaultKind::Truncate:
            return "truncate";
        case FaultKind::Lock:
            return "lock";
    }
    // Reached only by a value outside the enum; without a default case the compiler can warn when
    // a kind is added.
    return "?";
}

FaultyVfs::FaultyVfs() {
    sqlite3_initialize();
    underlying = sqlite3_vfs_find(nullptr);
    if (!underlying) throw std::runtime_error("no default SQLite VFS");
    // Everything the default VFS does, but files opened through ours.
    std::memcpy(&faulty, underlying, sizeof faulty);
    faulty.zName = "savanna-faulty";
    faulty.pNext = nullptr;
    // SQLite allocates this many bytes per file. If FaultyFile takes 16 and the real file 120, it
    // must be 136.
    faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + underlying->szOsFile;
    faulty.xOpen = Open;
    faulty.xDelete = Delete;
    faulty.xAccess = Access;
    faulty.xFullPathname = FullPathname;
    arming = {};
    sqlite3_vfs_register(&faulty, /*makeDflt=*/1);
}

FaultyVfs::~FaultyVfs() {
    arming = {};
    sqlite3_vfs_unregister(&faulty);
    // Registering a VFS that is already registered only makes it the default again.
    sqlite3_vfs_register(underlying, /*makeDflt=*/1);
}

void FaultyVfs::FailFrom(FaultKind kind, int nth) {
    // Replaces any earlier plan and restarts both the count and the failed flag.
    arming = {true, kind, nth, 0, false};
}
void FaultyVfs::Disarm() {
    // Clears only the armed flag, so callsSeen and failedAny still report on the plan that just
    // ended.
    arming.armed = false;
}
int FaultyVfs::callsSeen() const {
    return arming.seen;
}
bool FaultyVfs::failedAny() const {
    return arming.failed;
}

}  // namespace test
