#pragma once
// Draws the named pictures of the UI: what the game's painter draws, a plain rounded shape
// for backgrounds, else a lettered tile, so that nothing shown is ever a blank hole.
#include <string>

#include <imgui.h>

#include <glm/glm.hpp>

#include "platform/render/ArtCatalog.h"
#include "platform/render/UiScale.h"

namespace engine::render {

class ImGuiLayer;
class PictureCache;

// With a cache, a picture shown at the same size on consecutive frames is drawn from it.
void DrawSprite(ImDrawList* list, const ImGuiLayer& fonts,
                const ArtCatalog::PicturePainter& pictures, const std::string& name,
                const PixelRect& rect, glm::vec4 tint, float alpha, bool asButtonFace,
                PictureCache* cache = nullptr);

// A tick, as on a checked box.
void DrawTick(IconCanvas& canvas, glm::vec3 color);

}  // namespace engine::render
