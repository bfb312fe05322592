/*
 * Finds the data folder and builds paths into it. AssetsDir searches around the program's own
 * location on first use and remembers the answer, unless SetAssetsDir has already supplied one.
 */
#include "platform/data/Assets.h"

#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMarkerFile = "animals.json";

std::optional<fs::path>& SetDir() {
    static std::optional<fs::path> dir;
    return dir;
}

fs::path ProgramDir() {
    std::error_code ec;
    // Links to the running executable, so the search does not depend on the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// The build tree holds the program at its top, the tests one folder down and the fuzzers two;
// an installed program sits in PREFIX/bin with its data in PREFIX/share/savanna.
std::vector<fs::path> Candidates() {
    const fs::path dir = ProgramDir();
    if (dir.empty()) return {};
    return {dir / "data", dir.parent_path() / "data", dir.parent_path().parent_path() / "data",
            dir.parent_path() / "share" / "savanna" / "data"};
}

}  // namespace

bool IsAssetsDir(const fs::path& dir) {
    // The error_code overloads turn a missing or unreadable path into false instead of an
    // exception.
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir, ec) && fs::is_regular_file(dir / kMarkerFile, ec);
}

std::optional<fs::path> FindAssetsDir(std::string& looked) {
    looked.clear();
    for (const fs::path& candidate : Candidates()) {
        if (IsAssetsDir(candidate)) return fs::weakly_canonical(candidate);
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    if (looked.empty()) looked = "(the program's own folder is unknown)";
    return std::nullopt;
}

const fs::path& AssetsDir() {
    std::optional<fs::path>& dir = SetDir();
    if (!dir) {
        std::string looked;
        // A failed search is remembered too, as an empty path, and is not repeated.
        dir = FindAssetsDir(looked).value_or(fs::path());
    }
    return *dir;
}

void SetAssetsDir(const fs::path& dir) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    // Made absolute so that a later change of working directory does not move it. The folder is
    // not checked for the marker file.
    SetDir() = ec ? dir : absolute.lexically_normal();
}

fs::path AssetPath(const fs::path& relative) {
    // With an empty folder the result is just the relative path, resolved against the working
    // directory; an absolute argument replaces the folder.
    return AssetsDir() / relative;
}

}  // namespace engine
