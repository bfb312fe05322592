#pragma once
// Paints an ImGui draw list on the CPU into an RGBA picture, for pictures wanted without a
// window (the program's icon files). Only untextured shapes: every vertex's colour is used
// as it stands, the atlas is never sampled.
#include <cstdint>
#include <vector>

#include <imgui.h>

namespace engine::render {

// The draw list's shared data for drawing without an ImGui frame: anti-aliased fills and lines
// (lines drawn as geometry, not from the atlas), circles as fine as at any on-screen size.
ImDrawListSharedData& OffscreenDrawListData();

// size by size pixels, rows from the top, four bytes a pixel (straight alpha); transparent
// where nothing is drawn.
std::vector<std::uint8_t> RasterizeDrawList(const ImDrawList& list, int size);

}  // namespace engine::render
