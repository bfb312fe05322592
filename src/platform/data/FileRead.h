#pragma once
// Reading and writing the small files the game keeps beside its saved state, safely: a file
// read must be a regular file under a size limit (never a FIFO, a device or a runaway file),
// and a file written replaces the old one whole or not at all.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;     // 1 MB
inline constexpr std::size_t kMaxJsonFileBytes = std::size_t{16} << 20;  // 16 MB

// The whole file as text. False with the reason (naming the file) when it is missing, not a
// regular file, larger than maxBytes or cannot be read. Never blocks on a FIFO.
bool ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                  std::string& error);

// Writes text to a temporary file in the same directory (owner-only), flushes it to the
// disk and renames it over file, so a crash leaves either the old or the new content.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                         std::string& error);

}  // namespace engine
