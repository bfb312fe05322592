#pragma once
// Paints an ImGui draw list on the CPU into an RGBA picture: pictures wanted without a window
// (the program's icon files), and finished UI layers kept as pixels. Without a texture every
// vertex's colour is used as it stands; with one, commands that draw from it (text from the
// font atlas) are sampled as the GPU does, bilinearly.
#include <cstdint>
#include <vector>

#include <imgui.h>

#include <glm/glm.hpp>

namespace engine::render {

// The draw list's shared data for drawing without an ImGui frame: anti-aliased fills and lines
// (lines drawn as geometry, not from the atlas), circles as fine as at any on-screen size.
ImDrawListSharedData& OffscreenDrawListData();

// size by size pixels, rows from the top, four bytes a pixel (straight alpha); transparent
// where nothing is drawn.
std::vector<std::uint8_t> RasterizeDrawList(const ImDrawList& list, int size);

// A texture in memory (rows from the top) and the id draw commands name it by: RGBA, four
// bytes a texel, or white with one byte of alpha a texel (a font atlas).
struct RasterTexture {
    ImTextureID id = nullptr;
    const std::uint8_t* rgba = nullptr;
    int width = 0, height = 0;
    const std::uint8_t* alpha = nullptr;  // read where rgba is null

    const std::uint8_t* pixels() const { return rgba ? rgba : alpha; }
};

// The area of size pixels whose top-left corner is at origin (in the list's coordinates).
std::vector<std::uint8_t> RasterizeDrawList(const ImDrawList& list, glm::ivec2 origin,
                                            glm::ivec2 size, const RasterTexture& texture);

}  // namespace engine::render
