// Where the saved state lives on disk.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/SavedState.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppDirName = "savanna-hunt";

fs::path HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // No HOME (a service, a cron job): ask the password database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    return {};
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A directory left open to others (made by an older build, or by hand) is closed to them.
void TightenToOwnerOnly(const fs::path& dir) {
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return;
    if (::chmod(dir.c_str(), 0700) == 0) {
        LogInfo("data directory {}: made readable by you only (it was {:o})", dir.string(),
                info.st_mode & 0777);
    } else {
        LogWarn("data directory {} is readable by others and could not be changed: {}",
                dir.string(), std::generic_category().message(errno));
    }
}

}  // namespace

fs::path ResolveDataDir(const std::optional<fs::path>& override) {
    if (override && !override->empty()) return *override;
    // Relative XDG paths are invalid by the XDG rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kAppDirName;
    fs::path home = HomeDir();
    if (!home.empty()) return home / ".local" / "share" / kAppDirName;
    LogWarn("no home directory; keeping saved state in ./.{}", kAppDirName);
    return fs::path(".") / (std::string(".") + kAppDirName);
}

bool EnsureDataDir(const fs::path& dir) {
    if (dir.empty()) {
        LogError("cannot create the data directory: no path given");
        return false;
    }
    fs::path current;
    for (const fs::path& part : dir) {
        current /= part;
        if (part.empty() || IsDirectory(current)) continue;
        // Saved progress is nobody else's business: owner-only, parents included.
        if (::mkdir(current.c_str(), 0700) == 0) continue;
        int error = errno;
        if (error == EEXIST && IsDirectory(current)) continue;  // made by someone else meanwhile
        std::string reason = error == EEXIST ? current.string() + " is not a directory"
                                             : std::generic_category().message(error);
        LogError("cannot create the data directory {}: {}", dir.string(), reason);
        return false;
    }
    TightenToOwnerOnly(dir);
    return true;
}

}  // namespace engine
