/*
 * Draws a round minimap in three steps: the ground disc with its distance rings, the markers with
 * the centre object's arrow, and the gold rim. World positions are taken relative to the centre
 * object, and MinimapPoint turns and scales them into pixels, holding far ones near the edge. Each
 * step derives the centre and radius from the rectangle again, so all of them must be given the
 * same one. Marks go straight into the painter's list or, with layers and a target, each into a
 * layer of its own.
 */
#include "platform/render/MinimapPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/IconPainter.h"
#include "platform/render/UiLayerCache.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Theme.h"

namespace engine::render {
namespace {

// Together with the 0.93 ground disc and the 0.11 dot size, a held dot reaches 0.93 * 0.88 + 0.11,
// about 0.928 of the radius, and so stays on the ground.
constexpr float kRimShare = 0.88f;  // how far out a marker may sit, as a share of the radius

glm::vec2 WorldXZ(const GameObject& object) {
    const glm::vec3 p = object.transform().position();
    return {p.x, p.z};
}

void DrawMarker(UiPainter& painter, const ImGuiLayer& fonts,
                const ArtCatalog::PicturePainter& pictures, const ui::MinimapMarker& marker,
                glm::vec2 at, float size, float alpha, PictureCache* cache) {
    ImDrawList* list = painter.list();
    // A rim in the marker's colour (enemy red, family blue) around its picture, or a dot.
    if (ui::MarkerShapes() && marker.shape != ui::MarkerShape::Circle) {
        // Larger than the dot, so the outline shows around the picture.
        DrawMarkerShape(list, marker.shape, at, size * 1.25f, marker.color, alpha);
    } else {
        // As many sides as keep a dot of this size round (0: ImGui's choice), no more: the
        // marks are drawn anew every frame, and each side is three more triangles.
        list->AddCircleFilled({at.x, at.y + size * 0.12f}, size * 1.05f,
                              ToImColor({0, 0, 0, 1}, alpha * 0.45f), 0);
        list->AddCircleFilled({at.x, at.y}, size, ToImColor(marker.color, alpha), 0);
    }
    if (marker.icon.empty()) return;
    // Half the picture's side: at size 10 it is 16.4 wide on a dot 20 across, so the marker's
    // colour stays visible beside it.
    const glm::vec2 inner(size * 0.82f);
    DrawSprite(list, fonts, pictures, marker.icon, {at - inner, at + inner}, glm::vec4(1.0f), alpha,
               false, cache);
}

}  // namespace

void DrawMarkerShape(ImDrawList* list, ui::MarkerShape shape, glm::vec2 at, float size,
                     const glm::vec4& color, float alpha) {
    const ImU32 fill = ToImColor(color, alpha);
    const ImU32 rim = ToImColor({0.08f, 0.06f, 0.04f, 1.0f}, alpha);
    const float line = std::max(1.0f, size * 0.14f);
    const ImVec2 c{at.x, at.y};
    switch (shape) {
        case ui::MarkerShape::Square: {
            const float h = size * 0.85f;
            list->AddRectFilled({c.x - h, c.y - h}, {c.x + h, c.y + h}, fill);
            list->AddRect({c.x - h, c.y - h}, {c.x + h, c.y + h}, rim, 0.0f, 0, line);
            return;
        }
        case ui::MarkerShape::Diamond: {
            const ImVec2 top{c.x, c.y - size}, right{c.x + size, c.y}, bottom{c.x, c.y + size},
                left{c.x - size, c.y};
            list->AddQuadFilled(top, right, bottom, left, fill);
            list->AddQuad(top, right, bottom, left, rim, line);
            return;
        }
        case ui::MarkerShape::Triangle: {
            const ImVec2 top{c.x, c.y - size * 1.1f}, right{c.x + size, c.y + size * 0.75f},
                left{c.x - size, c.y + size * 0.75f};
            list->AddTriangleFilled(top, right, left, fill);
            list->AddTriangle(top, right, left, rim, line);
            return;
        }
        case ui::MarkerShape::Circle:
            break;
    }
    list->AddCircleFilled(c, size, fill, 24);
    list->AddCircle(c, size, rim, 24, line);
}

glm::vec2 MinimapPoint(glm::vec2 offset, float viewYaw, float worldRadius, float radius) {
    const float c = std::cos(viewYaw), s = std::sin(viewYaw);
    // Components across and along the view direction (the view's forward is (sin, cos)).
    const glm::vec2 local{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    // y is negated because screen y runs down. With yaw 0, world radius 40 and radius 100, a point
    // 10 ahead along +z lands at (0, -25). The floor of 0.01 avoids dividing by zero.
    glm::vec2 map = glm::vec2(local.x, -local.y) * (radius / std::max(worldRadius, 0.01f));
    const float reach = radius * kRimShare;
    // Only the distance is cut, so a far mark keeps its direction: 60 ahead would be -150 and is
    // held at -88.
    if (glm::length(map) > reach) map = glm::normalize(map) * reach;
    return map;
}

void DrawMinimap(UiPainter& painter, const ImGuiLayer& fonts,
                 const ArtCatalog::PicturePainter& pictures, const World& world,
                 const ui::Minimap& map, const PixelRect& rect, float viewYaw, float alpha,
                 PictureCache* cache) {
    DrawMinimapBackground(painter, rect, alpha);
    DrawMinimapMarks(painter, fonts, pictures, world, map, rect, viewYaw, alpha, cache);
    DrawMinimapRim(painter, rect, alpha);
}

void DrawMinimapBackground(UiPainter& painter, const PixelRect& rect, float alpha) {
    const glm::vec2 c = rect.center();
    const float radius = std::min(rect.size().x, rect.size().y) * 0.5f;
    ImDrawList* list = painter.list();
    list->AddCircleFilled({c.x, c.y + radius * 0.04f}, radius,
                          ToImColor({0, 0, 0, 1}, alpha * 0.35f), 64);
    list->AddCircleFilled({c.x, c.y}, radius, ToImColor(ui::Theme::kPanelLight, alpha), 64);
    // The ground stops at 0.93 of the radius, the same share DrawMinimapMarks uses for placing,
    // which leaves a band for the rim.
    list->AddCircleFilled({c.x, c.y}, radius * 0.93f, ToImColor({0.55f, 0.52f, 0.3f, 0.95f}, alpha),
                          64);
    // Both rings use the marker scale, so they stand for 0.33 and 0.66 of the map's world radius.
    for (float ring : {0.33f, 0.66f})
        list->AddCircle({c.x, c.y}, radius * 0.93f * ring, ToImColor({1, 1, 1, 1}, alpha * 0.12f),
                        48, std::max(1.0f, radius * 0.012f));
}

void DrawMinimapMarks(UiPainter& painter, const ImGuiLayer& fonts,
                      const ArtCatalog::PicturePainter& pictures, const World& world,
                      const ui::Minimap& map, const PixelRect& rect, float viewYaw, float alpha,
                      PictureCache* cache, UiLayerCache* layers, ImDrawList* target) {
    // Layers are used only with a list to put them into.
    if (!target) layers = nullptr;
    const glm::vec2 c = rect.center();
    const float radius = std::min(rect.size().x, rect.size().y) * 0.5f;
    const GameObject* center = map.center.Get();
    // Without a centre object the map is centred on the world's origin and the arrow points up.
    const glm::vec2 origin = center ? WorldXZ(*center) : glm::vec2(0.0f);
    for (ui::MinimapMarker* marker : world.FindObjectsOfType<ui::MinimapMarker>()) {
        // The centre object's own marker is skipped, as the arrow stands for it.
        if (!marker->IsActiveAndEnabled() || &marker->gameObject() == center) continue;
        const glm::vec2 at = c + MinimapPoint(WorldXZ(marker->gameObject()) - origin, viewYaw,
                                              map.worldRadius, radius * 0.93f);
        if (!layers) {
            DrawMarker(painter, fonts, pictures, *marker, at, radius * 0.11f, alpha, cache);
            continue;
        }
        // Its picture is painted whole with the mark, so no picture cache.
        layers->End(target);
        // The position goes to the layer as whole pixels and the mark is drawn around (0, 0), so
        // movement does not change its drawing: (120.4, 80.6) becomes (120, 81).
        UiPainter own(&layers->Begin(target, glm::ivec2(glm::round(at))));
        DrawMarker(own, fonts, pictures, *marker, glm::vec2(0.0f), radius * 0.11f, alpha, nullptr);
    }
    if (layers) layers->End(target);
    ImDrawList* list = layers ? &layers->Begin(target) : painter.list();
    // The centre object as an arrow pointing where it faces, relative to the view.
    float heading = 0.0f;
    if (center) {
        const glm::vec3 f = center->transform().forward();
        // Yaw is measured from +z towards +x, as in MinimapPoint; facing along the view gives 0,
        // an arrow pointing up.
        heading = std::atan2(f.x, f.z) - viewYaw;
    }
    const float s = radius * 0.13f;
    auto turn = [&](glm::vec2 p) {
        const float cs = std::cos(heading), sn = std::sin(heading);
        // With y running down, a positive heading turns clockwise: a quarter turn takes the tip's
        // direction from (0, -1) to (1, 0).
        const glm::vec2 q{p.x * cs - p.y * sn, p.x * sn + p.y * cs};
        return ImVec2(c.x + q.x, c.y + q.y);
    };
    list->AddTriangleFilled(turn({0.0f, -s * 1.3f}), turn({s, s}), turn({-s, s}),
                            ToImColor(ui::Theme::kText, alpha));
    list->AddTriangle(turn({0.0f, -s * 1.3f}), turn({s, s}), turn({-s, s}),
                      ToImColor(ui::Theme::kTextDark, alpha), std::max(1.0f, s * 0.18f));
}

void DrawMinimapRim(UiPainter& painter, const PixelRect& rect, float alpha) {
    const glm::vec2 c = rect.center();
    const float radius = std::min(rect.size().x, rect.size().y) * 0.5f;
    // Centred in the band between the ground's edge at 0.93 and the disc's edge at 1.
    painter.list()->AddCircle({c.x, c.y}, radius * 0.965f,
                              ToImColor(ui::Theme::kGold, alpha * 0.9f), 64,
                              std::max(1.5f, radius * 0.035f));
}

}  // namespace engine::render
