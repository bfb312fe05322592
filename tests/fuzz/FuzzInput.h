#pragma once
// What the fuzz targets share: the input written to a file of its own (the readers under test
// take files, as the game does), and a quiet log so a run spends its time in the readers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"

namespace fuzz {

// A private directory for this process, made once.
inline const std::filesystem::path& WorkDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "savanna-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Writes the input to WorkDir()/name and returns the path.
inline std::filesystem::path InputFile(const std::string& name, const uint8_t* data, size_t size) {
    const auto file = WorkDir() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

inline void QuietLog() {
    engine::SetLogLevel(engine::LogLevel::Error);
}

}  // namespace fuzz
