/*
 * Reads and writes whole small files, reporting failure as false plus a message that names the
 * file. Reading opens first and then checks the open descriptor; writing goes write, flush,
 * rename, flush the directory, and that order keeps a crash from leaving a half-written file under
 * the real name. FileCloser closes descriptors on the early returns.
 */
#include "platform/data/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Must not be copied, or the descriptor would be closed twice. An fd of -1 means nothing to close.
struct FileCloser {
    int fd = -1;
    ~FileCloser() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take only part of the data: of 100 bytes it can accept 60, and the loop then
        // offers the other 40.
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the directory entry is on the disk too.
void SyncDirectory(const std::filesystem::path& dir) {
    FileCloser d{::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // The result is ignored: the new file is already in place by then.
    if (d.fd >= 0) ::fsync(d.fd);
}

}  // namespace

bool ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                  std::string& error) {
    text.clear();
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    FileCloser in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        error = file.string() + ": cannot be read (" + Reason(errno) + ")";
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the name is replaced meanwhile.
    if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = file.string() + ": not a regular file";
        return false;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        error = file.string() + ": larger than the limit of " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    // The file may grow while it is read: never read past the limit.
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = file.string() + ": cannot be read (" + Reason(errno) + ")";
            text.clear();
            return false;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {
            error =
                file.string() + ": larger than the limit of " + std::to_string(maxBytes) + " bytes";
            text.clear();
            return false;
        }
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                         std::string& error) {
    std::string temp = file.string() + ".tmp-XXXXXX";
    // mkstemp creates the file owner-only (0600) whatever the umask.
    FileCloser out{::mkstemp(temp.data())};
    if (out.fd < 0) {
        error = file.string() + ": cannot be written (" + Reason(errno) + ")";
        return false;
    }
    // The content must be on the disk before the rename, or a crash could leave the real name on
    // incomplete data.
    bool ok = WriteAll(out.fd, text) && ::fsync(out.fd) == 0;
    int saved = errno;
    // close stands first in the expression so that it runs even after a failed write.
    ok = ::close(out.fd) == 0 && ok;
    // Keeps the destructor from closing the number again, which may belong to another file by
    // then.
    out.fd = -1;
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        saved = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = file.string() + ": cannot be written (" + Reason(saved) + ")";
        return false;
    }
    SyncDirectory(file.parent_path());
    return true;
}

}  // namespace engine
