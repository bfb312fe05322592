#pragma once
// The round minimap: the ground around its centre object, turned so that the way the camera
// looks is up, with a dot (or picture) for every active marker and an arrow for the centre.
#include <glm/glm.hpp>

#include "platform/render/ArtCatalog.h"
#include "platform/render/UiPainter.h"

namespace engine {
class World;
}
namespace engine::ui {
class Minimap;
enum class MarkerShape;
}  // namespace engine::ui

namespace engine::render {

class ImGuiLayer;

// The map position (pixels from the map's middle, y down) of a world offset from the centre,
// for a view turned `viewYaw` radians from +z; radius is the map's radius in pixels. Points
// beyond the map's reach are held on its rim.
glm::vec2 MinimapPoint(glm::vec2 worldOffsetXZ, float viewYaw, float worldRadius, float radius);

// A filled marker shape of about `size` (a circle's radius) around at, with a dark rim.
void DrawMarkerShape(ImDrawList* list, ui::MarkerShape shape, glm::vec2 at, float size,
                     const glm::vec4& color, float alpha);

class PictureCache;
class UiLayerCache;

void DrawMinimap(UiPainter& painter, const ImGuiLayer& fonts,
                 const ArtCatalog::PicturePainter& pictures, const World& world,
                 const ui::Minimap& map, const PixelRect& rect, float viewYaw, float alpha,
                 PictureCache* cache = nullptr);
// The same in three parts, in this order: the disc and the rim over it stand still, the
// markers and the arrow between them move. With layers (and the window's list they go to),
// each mark is drawn apart around one point and shifted onto the map by whole pixels, so a
// mark that only moves stays one finished picture; the arrow is drawn in a layer of its own
// after them, in the list layers->Begin gives.
void DrawMinimapBackground(UiPainter& painter, const PixelRect& rect, float alpha);
void DrawMinimapMarks(UiPainter& painter, const ImGuiLayer& fonts,
                      const ArtCatalog::PicturePainter& pictures, const World& world,
                      const ui::Minimap& map, const PixelRect& rect, float viewYaw, float alpha,
                      PictureCache* cache = nullptr, UiLayerCache* layers = nullptr,
                      ImDrawList* target = nullptr);
void DrawMinimapRim(UiPainter& painter, const PixelRect& rect, float alpha);

}  // namespace engine::render
