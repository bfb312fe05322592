/*
 * Renames a store file to a free time-stamped name beside it, then sends its journal companions
 * after it. The main file goes first: if that rename fails, nothing has been touched yet and the
 * caller gets the reason. One name is chosen for all, so the files keep a common stem.
 */
#include "platform/store/MoveAside.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // Looks at the link itself, so a dangling symlink also counts as a taken name.
    return fs::exists(fs::symlink_status(path, ec));
}

// The journal must never outlive its database under the old name.
bool TakenName(const fs::path& target) {
    return Exists(target) || Exists(target.string() + "-wal") || Exists(target.string() + "-shm");
}

// Tries the bare stamp first, then "-1", "-2" and so on, so two moves of one file within the same
// second do not collide.
fs::path FreeName(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + TimeStamp();
    fs::path target = base;
    for (int n = 1; TakenName(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    fs::path target = FreeName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (!Exists(companion)) continue;
        fs::rename(companion, target.string() + suffix, ec);
        // A stale journal next to a fresh store would be replayed into it.
        if (ec) fs::remove(companion, ec);
        // After a failed rename ec holds the removal's outcome, so a companion that was deleted
        // instead counts as success.
        if (ec) {
            error = "moved it to " + target.string() + " but not its " + suffix +
                    " file: " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace engine
