/*
 * Draws the same portrait into an offscreen draw list at each size, rasterizes it and writes the
 * pixels as a PNG, stopping at the first file that fails.
 */
#include "app/IconFiles.h"

#include <stb_image_write.h>

#include <iostream>
#include <string>
#include <system_error>

#include "art/Icons.h"
#include "platform/render/DrawListRaster.h"
#include "platform/render/IconCanvas.h"

namespace app {
namespace {

constexpr int kSizes[] = {64, 128, 256};

bool WriteIcon(const std::filesystem::path& file, int size) {
    ImDrawList list(&engine::render::OffscreenDrawListData());
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    const float edge = static_cast<float>(size);
    engine::render::IconCanvas canvas(&list, {{0.0f, 0.0f}, {edge, edge}}, glm::vec4(1.0f), 1.0f);
    art::DrawPortrait(canvas, art::SpriteKind::Lion, 0);
    const auto pixels = engine::render::RasterizeDrawList(list, size);
    // Four bytes a pixel with no padding between rows, so a 64-pixel icon has a stride of 256
    // bytes.
    return stbi_write_png(file.string().c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

}  // namespace

int WriteIconFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    // The error code isn't looked at: a directory that couldn't be made shows up as a failed write
    // below.
    std::filesystem::create_directories(dir, ec);
    for (int size : kSizes) {
        const auto file = dir / ("savanna-" + std::to_string(size) + ".png");
        if (!WriteIcon(file, size)) {
            std::cerr << "savanna: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
