/*
 * Draws a named picture by trying sources in turn and stopping at the first that answers.
 * DrawSprite asks the cache, then the supplied painter through an IconCanvas, and the painter's
 * PictureLook decides between being done, a plain rounded shape and DrawFallback's lettered tile.
 * Tint and alpha are passed along each of these routes.
 */
#include "platform/render/IconPainter.h"

#include <cctype>

#include "platform/render/IconCanvas.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/PictureCache.h"
#include "platform/render/UiPainter.h"

namespace engine::render {
namespace {

glm::vec3 FallbackColor(const std::string& name) {
    // Same name, same colour, picked from the theme's warm range.
    unsigned hash = 2166136261u;
    // Reading bytes as unsigned keeps characters above 127 from being sign-extended, so the colour
    // does not depend on whether char is signed. With six colours, different names may share one.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    static const glm::vec3 colors[] = {{0.93f, 0.62f, 0.16f}, {0.36f, 0.55f, 0.24f},
                                       {0.78f, 0.25f, 0.18f}, {0.26f, 0.5f, 0.75f},
                                       {0.55f, 0.36f, 0.7f},  {0.7f, 0.5f, 0.25f}};
    return colors[hash % 6];
}

void DrawFallback(ImDrawList* list, const ImGuiLayer& fonts, const std::string& name,
                  const PixelRect& rect, glm::vec4 tint, float alpha) {
    const float side = std::min(rect.size().x, rect.size().y);
    const glm::vec2 c = rect.center();
    // A centred square with sides 90 percent of the shorter side, which leaves a small margin
    // around the tile.
    const PixelRect square{c - glm::vec2(side * 0.45f), c + glm::vec2(side * 0.45f)};
    UiPainter painter(list);
    painter.RoundRect(square, glm::vec4(FallbackColor(name), 1.0f) * tint, side * 0.22f, alpha);
    std::string initial;
    for (unsigned char ch : name)
        if (std::isalnum(ch)) {
            initial = std::string(1, static_cast<char>(std::toupper(ch)));
            break;
        }
    TextStyle style;
    style.pixels = side * 0.55f;
    style.bold = true;
    style.alpha = alpha;
    DrawText(list, fonts, initial, square, style);
}

}  // namespace

void DrawSprite(ImDrawList* list, const ImGuiLayer& fonts,
                const ArtCatalog::PicturePainter& pictures, const std::string& name,
                const PixelRect& rect, glm::vec4 tint, float alpha, bool asButtonFace,
                PictureCache* cache) {
    // A false result from the cache, like having no cache, falls through to drawing directly.
    if (cache && cache->Draw(list, pictures, name, rect, tint, alpha, asButtonFace)) return;
    IconCanvas canvas(list, rect, tint, alpha);
    // The painter draws straight onto the list, so whatever it adds before answering Plain or
    // Unknown stays beneath the shape drawn below.
    const PictureLook look = pictures ? pictures(canvas, name, asButtonFace) : PictureLook::Unknown;
    if (look == PictureLook::Painted) return;
    if (look == PictureLook::Plain) {
        // Fills the whole rectangle, not the canvas's square, with corners a fifth of the shorter
        // side: 10 pixels for 200 by 50.
        UiPainter(list).RoundRect(rect, tint, std::min(rect.size().x, rect.size().y) * 0.2f, alpha);
        return;
    }
    DrawFallback(list, fonts, name, rect, tint, alpha);
}

void DrawTick(IconCanvas& canvas, glm::vec3 color) {
    // Runs down to the low middle point and up to the right, since y grows downwards.
    canvas.Line({{0.25f, 0.52f}, {0.43f, 0.7f}, {0.76f, 0.32f}}, 0.11f, color);
}

}  // namespace engine::render
