/*
 * Takes a non-blocking exclusive flock on a file in the data directory and keeps the descriptor
 * open for the object's lifetime, since closing it gives the lock up.
 */
#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"

namespace app {

DataDirLock::DataDirLock(const std::filesystem::path& dir) : file_(dir / kDataDirLockFileName) {
    // Owner-only like every file of the saved state, whatever the umask.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        engine::LogWarn("{}: no lock file can be made ({}); not guarding against a second game",
                        file_.string(), std::strerror(errno));
        return;
    }
    ::fchmod(fd_, 0600);
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    // Saved first, because close may overwrite errno and the test below needs flock's own error.
    const int error = errno;
    ::close(fd_);
    // Marks the descriptor as closed, so the destructor doesn't close that number again.
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        outcome_ = Outcome::HeldByOther;
        return;
    }
    engine::LogWarn("{}: cannot be locked ({}); not guarding against a second game", file_.string(),
                    std::strerror(error));
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace app
