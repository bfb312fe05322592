/*
 * Decodes a picture file to RGB, counts how often each colour occurs and judges from the number of
 * colours and the largest share whether anything was drawn.
 */
#include "ImageCheck.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace imagecheck {

std::optional<ImageStats> Measure(const std::filesystem::path& png, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // Three channels are forced whatever the file holds, so the loop can step by 3 and alpha plays
    // no part.
    unsigned char* pixels = stbi_load(png.string().c_str(), &width, &height, &channels, 3);
    if (!pixels) {
        error =
            png.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
        return std::nullopt;
    }
    std::unordered_map<std::uint32_t, int> counts;
    const size_t total = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < total; ++i) {
        const unsigned char* p = pixels + i * 3;
        ++counts[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
    }
    stbi_image_free(pixels);
    int most = 0;
    for (const auto& [color, count] : counts) most = std::max(most, count);
    ImageStats stats;
    stats.width = width;
    stats.height = height;
    stats.distinctColors = static_cast<int>(counts.size());
    // With no pixels the share is 1, which LooksBlank takes as blank, and the division by zero is
    // avoided.
    stats.dominantShare = total ? static_cast<float>(most) / static_cast<float>(total) : 1.0f;
    return stats;
}

bool LooksBlank(const ImageStats& stats) {
    return stats.distinctColors < 16 || stats.dominantShare > 0.9f;
}

}  // namespace imagecheck
