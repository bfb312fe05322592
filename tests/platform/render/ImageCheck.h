#pragma once
// Reads a screenshot back and says whether it shows a picture or a blank screen.
#include <filesystem>
#include <optional>
#include <string>

namespace imagecheck {

struct ImageStats {
    int width = 0;
    int height = 0;
    int distinctColors = 0;
    float dominantShare = 0.0f;  // the most common colour's share of the pixels
};

// Nullopt with the reason when the file is missing or no PNG.
std::optional<ImageStats> Measure(const std::filesystem::path& png, std::string& error);

// Blank: fewer than 16 colours, or one colour on more than 90% of the picture.
bool LooksBlank(const ImageStats& stats);

}  // namespace imagecheck
