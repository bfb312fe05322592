#pragma once
// Which addresses the game hands to the system's opener: web pages (http and https) and the
// pages the game ships in its data folder (file URLs). Anything else, or an address holding
// spaces or control characters, is refused.
#include <filesystem>
#include <string>

namespace engine {

inline constexpr std::size_t kMaxUrlLength = 2048;

// False with the reason when url may not be opened. pagesDir is the shipped data folder.
bool IsOpenableUrl(const std::string& url, const std::filesystem::path& pagesDir, std::string& why);

}  // namespace engine
