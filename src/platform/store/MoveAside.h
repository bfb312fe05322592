#pragma once
// Keeps a broken store for inspection instead of deleting it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time, a "-N" suffix when that name
// is taken), together with its "-wal" and "-shm" companions when present, so that a fresh
// store never picks up the old journal. Gives the new name, or nothing with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace engine
