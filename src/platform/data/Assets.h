#pragma once
// Where the game's shipped data (levels, animal tuning, pages) lives. Found next to the
// running program (a build tree keeps a copy in its top directory, beside `savanna`), or set
// with --assets. Not to be confused with the data directory, where the saved state lives.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The shipped data folder: the one set, else the one found next to the program (an empty
// path when there is none).
const std::filesystem::path& AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);
// A file of the shipped data, e.g. AssetPath("career/level-0.json").
std::filesystem::path AssetPath(const std::filesystem::path& relative);

// Whether dir looks like the shipped data (a folder holding animals.json).
bool IsAssetsDir(const std::filesystem::path& dir);
// Looks beside the running program; when nothing is found, `looked` lists the places tried.
std::optional<std::filesystem::path> FindAssetsDir(std::string& looked);

}  // namespace engine
