#pragma once
// The program's icon (the lion's portrait) as PNG files, for the desktop's menus.
#include <filesystem>

namespace app {

// Writes DIR/savanna-64.png, -128 and -256. Returns the exit code: 0, or 1 after one message.
int WriteIconFiles(const std::filesystem::path& dir);

}  // namespace app
