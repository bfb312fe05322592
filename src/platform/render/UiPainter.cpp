/*
 * Turns UI shapes into vertices and triangles appended to one ImGui draw list, so the order of
 * calls is the order of layering. Colours are adjusted as floats, then packed to 8 bits with the
 * caller's alpha multiplied in, which lets one number fade a whole widget. Panels and button faces
 * are composed from the shadow and rounded-rectangle methods, shadow first. Shapes needing
 * per-vertex colour or no anti-aliased fringe reserve and write their triangles directly, and
 * there the reserved counts must equal what is written. Changes to the list's clip or flags are
 * undone before the method returns.
 */
#include "platform/render/UiPainter.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

ImVec2 Im(glm::vec2 p) {
    return {p.x, p.y};
}

// Half the shorter side is the largest radius whose corners still meet: a 100 by 30 box asked for
// 40 gets 15. A negative radius, or a box turned inside out, gives 0.
float ClampRadius(const PixelRect& rect, float radius) {
    const glm::vec2 size = rect.size();
    return std::max(0.0f, std::min(radius, 0.5f * std::min(size.x, size.y)));
}

}  // namespace

// The colour is clamped before alpha multiplies it, so an alpha of 2 faded by 0.5 packs as 0.5,
// not 1. Adding 0.5 makes the integer cast round to nearest: 0.5 becomes 128.
ImU32 ToImColor(glm::vec4 c, float alpha) {
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return IM_COL32(static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                    static_cast<int>(c.b * 255.0f + 0.5f),
                    static_cast<int>(std::clamp(c.a * alpha, 0.0f, 1.0f) * 255.0f + 0.5f));
}

// A factor above 1 brightens until a channel hits its limit, after which the hue drifts: 0.8 times
// 1.5 stops at 1 while 0.4 still reaches 0.6.
glm::vec4 Shade(glm::vec4 c, float factor) {
    return {glm::clamp(glm::vec3(c) * factor, glm::vec3(0.0f), glm::vec3(1.0f)), c.a};
}

glm::vec4 TowardWhite(glm::vec4 c, float amount) {
    return {glm::mix(glm::vec3(c), glm::vec3(1.0f), amount), c.a};
}

// The weights add up to 1, so a grey stays as it is whatever the amount; pure red goes toward 0.3.
glm::vec4 Desaturate(glm::vec4 c, float amount) {
    const float grey = glm::dot(glm::vec3(c), glm::vec3(0.3f, 0.59f, 0.11f));
    return {glm::mix(glm::vec3(c), glm::vec3(grey), amount), c.a};
}

void UiPainter::RoundRect(const PixelRect& r, glm::vec4 color, float radius, float alpha) {
    // Below about 0.00196 the 8-bit alpha rounds to 0, so this skips triangles that would leave no
    // trace.
    if (color.a * alpha <= 0.002f) return;
    list_->AddRectFilled(Im(r.min), Im(r.max), ToImColor(color, alpha), ClampRadius(r, radius));
}

// The shadow is a gradient band around the shape only: the part under the face would be
// hidden anyway, and a software rasterizer pays for every covered pixel. Its bottom reaches
// further than its sides and top, as if lit from a little above.
void UiPainter::SoftShadow(const PixelRect& r, float radius, float spread, float alpha) {
    if (alpha <= 0.002f || spread <= 0.0f) return;
    // Darkest at the edge, as four layers of 10% stacked there would be, fading out.
    constexpr float kEdge = 0.344f, kMiddle = 0.19f;
    const float inner = ClampRadius(r, radius);
    // With a spread of 20 the full share reaches 10 pixels out at the sides, 4 at the top and 20
    // at the bottom.
    auto grown = [&](float share) {
        const float g = spread * share;
        return PixelRect{r.min - glm::vec2(g * 0.5f, g * 0.2f), r.max + glm::vec2(g * 0.5f, g)};
    };
    const PixelRect contours[3] = {r, grown(0.5f), grown(1.0f)};
    const float radii[3] = {inner, ClampRadius(contours[1], radius + spread * 0.5f),
                            ClampRadius(contours[2], radius + spread)};
    const ImU32 colors[3] = {ToImColor({0, 0, 0, kEdge}, alpha),
                             ToImColor({0, 0, 0, kMiddle}, alpha), ToImColor({0, 0, 0, 0}, 0.0f)};
    constexpr int kCorner = 6;  // points per corner
    constexpr int kPoints = 4 * kCorner;
    const ImVec2 uv = list_->_Data->TexUvWhitePixel;
    // Three contours of 24 points make 72 vertices; two bands of 24 quads make 288 indices.
    list_->PrimReserve(2 * kPoints * 6, 3 * kPoints);
    // Read after reserving, because PrimReserve may start a new vertex offset and set the current
    // index back to 0.
    const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
    for (int c = 0; c < 3; ++c) {
        const PixelRect& box = contours[c];
        const float rr = radii[c];
        // Clockwise from the top left, matching the angles below: y points down, so pi to 1.5 pi
        // runs from the left side to the top.
        const glm::vec2 centers[4] = {{box.min.x + rr, box.min.y + rr},
                                      {box.max.x - rr, box.min.y + rr},
                                      {box.max.x - rr, box.max.y - rr},
                                      {box.min.x + rr, box.max.y - rr}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < kCorner; ++i) {
                // Dividing by kCorner - 1 puts a point on both ends of the quarter turn, so the
                // straight sides arise from joining one corner's last point to the next one's
                // first.
                const float a = glm::pi<float>() * (1.0f + 0.5f * static_cast<float>(k) +
                                                    0.5f * static_cast<float>(i) / (kCorner - 1));
                list_->PrimWriteVtx(Im(centers[k] + glm::vec2(std::cos(a), std::sin(a)) * rr), uv,
                                    colors[c]);
            }
    }
    for (int band = 0; band < 2; ++band)
        for (int i = 0; i < kPoints; ++i) {
            const int j = (i + 1) % kPoints;
            const int a = band * kPoints, b = (band + 1) * kPoints;
            // Each contour has the same number of points in the same order, so point i of one
            // faces point i of the next and the two triangles fill the quad between them.
            for (int k : {a + i, b + i, b + j, a + i, b + j, a + j})
                list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
        }
}

void UiPainter::Panel(const PixelRect& r, glm::vec4 color, float radius, float alpha) {
    const float a = color.a * alpha;
    // The spread follows the height up to a limit: 8 pixels for a panel 100 high, 18 from 225 up.
    // Using the face's own alpha keeps the shadow from outlasting a fading panel.
    SoftShadow(r, radius, std::min(r.size().y * 0.08f, 18.0f), a);
    RoundRect(r, color, radius, alpha);
    list_->AddRect(Im(r.min + glm::vec2(1.0f)), Im(r.max - glm::vec2(1.0f)),
                   ToImColor(TowardWhite(color, 0.25f), alpha * 0.5f),
                   ClampRadius(r, radius - 1.0f), 0, std::max(1.5f, r.size().y * 0.004f));
}

void UiPainter::ButtonFace(const PixelRect& r, glm::vec4 color, float radius, float alpha,
                           bool pressed) {
    // The lip and gloss of a thumb-sized button; big faces (an advertisement) keep them slim.
    const float h = r.size().y;
    // A face 50 high gets a lip of 4 pixels, or 1.5 when pressed; both limits are reached at a
    // height of 100.
    const float lip = std::min(pressed ? h * 0.03f : h * 0.08f, pressed ? 3.0f : 8.0f);
    SoftShadow(r, radius, std::min(h * 0.12f, 14.0f), color.a * alpha * 0.8f);
    const float rr = ClampRadius(r, radius);
    // Under an opaque face only the lip's bottom edge shows: drawing just that strip, with
    // the same rounded bottom corners, saves filling the whole face twice.
    const bool opaque = color.a * alpha >= 0.999f;
    // The face's bottom corners curve away over its last rr pixels, so the strip has to start
    // above them or gaps would open beside the curve. A translucent face shows what lies under it,
    // so there the lip is the whole shape moved down.
    const PixelRect lipRect{{r.min.x, opaque ? r.max.y - rr - 1.0f : r.min.y + lip},
                            r.max + glm::vec2(0.0f, lip)};
    // ImGui takes no corner flags to mean all four corners rounded.
    const ImDrawFlags corners = opaque ? ImDrawFlags_RoundCornersBottom : ImDrawFlags_None;
    if (color.a * alpha > 0.002f)
        list_->AddRectFilled(Im(lipRect.min), Im(lipRect.max),
                             ToImColor(Shade(color, 0.62f), alpha), ClampRadius(r, radius),
                             corners);
    RoundRect(r, color, radius, alpha);
    const float gloss = std::min(h * 0.45f, 40.0f);
    // The inset grows with the corner radius so the gloss stays within the rounded top. On a face
    // 50 high it runs from 3 to 22.5 pixels below the top edge.
    const PixelRect top{r.min + glm::vec2(rr * 0.35f + 2.0f, std::min(h * 0.06f, 5.0f)),
                        {r.max.x - rr * 0.35f - 2.0f, r.min.y + gloss}};
    list_->AddRectFilled(Im(top.min), Im(top.max),
                         ToImColor(glm::vec4(1.0f), alpha * 0.16f * color.a),
                         ClampRadius(top, rr * 0.8f));
}

void UiPainter::Backdrop(const PixelRect& r, glm::vec4 color, float alpha) {
    const glm::vec2 size = r.size();
    const glm::vec4 top = TowardWhite(Shade(color, 1.5f), 0.04f);
    const glm::vec4 bottom = Shade(color, 0.7f);
    list_->AddRectFilledMultiColor(Im(r.min), Im(r.max), ToImColor(top, alpha),
                                   ToImColor(top, alpha), ToImColor(bottom, alpha),
                                   ToImColor(bottom, alpha));
    // A low sun glowing behind the horizon.
    const glm::vec2 sun{r.min.x + size.x * 0.5f, r.min.y + size.y * 0.8f};
    // The discs share a centre and shrink from 0.72 of the height to 0.045, so the faint layers
    // add up inward: one at the rim, sixteen in the middle, about a fifth opaque at full alpha.
    for (int i = 16; i >= 1; --i)
        list_->AddCircleFilled(Im(sun), size.y * 0.045f * static_cast<float>(i),
                               ToImColor({0.95f, 0.55f, 0.2f, 1.0f}, alpha * 0.014f), 64);
    // The horizon: rolling ground and two flat-topped acacias, darker than the panel.
    const glm::vec4 land = Shade(color, 0.55f);
    // The colour's own alpha is replaced by 1, so the silhouettes fade with the alpha argument
    // alone.
    const ImU32 ink = ToImColor({land.r, land.g, land.b, 1.0f}, alpha * 0.9f);
    const float ground = r.min.y + size.y * 0.86f;
    // Dividing by 11 centres the first and last circles on the side edges. Each centre lies 0.85
    // of a radius below ground, so only a low crest shows: at height 1000, a radius of 100 rises
    // 15 pixels. No clip is set here, so the list's current one decides where the overhang ends.
    for (int i = 0; i < 12; ++i) {
        const float x = r.min.x + size.x * static_cast<float>(i) / 11.0f;
        const float hill = size.y * (0.1f + 0.025f * static_cast<float>(i % 3));
        list_->AddCircleFilled({x, ground + hill * 0.85f}, hill, ink, 48);
    }
    list_->AddRectFilled({r.min.x, ground + size.y * 0.05f}, Im(r.max), ink);
    // Each pair is a position across the width and a size. All tree measures are multiples of k,
    // which is 110 for the first tree at height 1000.
    for (const glm::vec2 tree : {glm::vec2(0.15f, 1.0f), glm::vec2(0.84f, 0.75f)}) {
        const float x = r.min.x + size.x * tree.x, k = size.y * 0.11f * tree.y;
        const float base = ground + k * 0.1f;
        list_->AddQuadFilled({x - k * 0.06f, base}, {x + k * 0.06f, base},
                             {x + k * 0.03f, base - k * 1.2f}, {x - k * 0.03f, base - k * 1.2f},
                             ink);
        // Branches start inside the trunk and end inside the lower canopy slab, which spans 1.3 to
        // 1.6 k, so no joint shows.
        list_->AddLine({x, base - k * 0.9f}, {x + k * 0.6f, base - k * 1.4f}, ink, k * 0.07f);
        list_->AddLine({x, base - k * 0.8f}, {x - k * 0.55f, base - k * 1.35f}, ink, k * 0.07f);
        list_->AddRectFilled({x - k * 1.1f, base - k * 1.6f}, {x + k * 1.15f, base - k * 1.3f}, ink,
                             k * 0.15f);
        list_->AddRectFilled({x - k * 0.7f, base - k * 1.76f}, {x + k * 0.8f, base - k * 1.5f}, ink,
                             k * 0.13f);
    }
    // Darker sides keep the eye on the middle, where the titles are.
    const ImU32 clear = ToImColor({0, 0, 0, 0}), dark = ToImColor({0, 0, 0, 1}, alpha * 0.35f);
    const float band = size.x * 0.18f;
    list_->AddRectFilledMultiColor(Im(r.min), {r.min.x + band, r.max.y}, dark, clear, clear, dark);
    list_->AddRectFilledMultiColor({r.max.x - band, r.min.y}, Im(r.max), clear, dark, dark, clear);
}

// The range is in turns, clockwise from the top. It does not wrap: 0.75 to 1.25 is cut to the last
// quarter.
void UiPainter::Pie(const PixelRect& r, float from, float to, glm::vec4 color, float alpha,
                    bool round) {
    from = std::clamp(from, 0.0f, 1.0f);
    to = std::clamp(to, 0.0f, 1.0f);
    if (to <= from || color.a * alpha <= 0.002f) return;
    const glm::vec2 c = r.center();
    // Unless round, the pie must reach the corners: half the diagonal, 50 for a 60 by 80 box. The
    // extra pixel makes up for the straight chords between rim points, which run slightly inside
    // the circle.
    const float radius =
        round ? std::min(r.size().x, r.size().y) * 0.5f : glm::length(r.size()) * 0.5f + 1.0f;
    // No slice spans more than 1/64 of a turn; a quarter takes 16.
    const int steps = std::max(2, static_cast<int>(std::ceil((to - from) * 64.0f)));
    const ImU32 col = ToImColor(color, alpha);
    list_->PushClipRect(Im(r.min), Im(r.max), true);
    auto rim = [&](int i) {
        const float turn = from + (to - from) * static_cast<float>(i) / steps;
        const float a = -glm::half_pi<float>() + glm::two_pi<float>() * turn;
        return Im(c + glm::vec2(std::cos(a), std::sin(a)) * radius);
    };
    // Anti-aliased fringes would show as seams between the slices.
    const ImDrawListFlags flags = list_->Flags;
    list_->Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (int i = 0; i < steps; ++i) list_->AddTriangleFilled(Im(c), rim(i), rim(i + 1), col);
    // Flags belong to the list, so without this every later shape on it would lose its smooth
    // edges.
    list_->Flags = flags;
    list_->PopClipRect();
}

void UiPainter::Ring(glm::vec2 center, float inner, float outer, glm::vec4 color, float alpha,
                     int segments) {
    if (outer <= inner || color.a * alpha <= 0.002f) return;
    const ImU32 col = ToImColor(color, alpha);
    const ImVec2 uv = list_->_Data->TexUvWhitePixel;
    // Quads share no vertices, so the last needs no wrap back to the first.
    list_->PrimReserve(segments * 6, segments * 4);
    for (int i = 0; i < segments; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / segments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / segments;
        const glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        // Writing a vertex advances the list's current index, so each pass finds its own four
        // vertices here.
        const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
        list_->PrimWriteVtx(Im(center + d0 * inner), uv, col);
        list_->PrimWriteVtx(Im(center + d0 * outer), uv, col);
        list_->PrimWriteVtx(Im(center + d1 * outer), uv, col);
        list_->PrimWriteVtx(Im(center + d1 * inner), uv, col);
        for (int k : {0, 1, 2, 0, 2, 3}) list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
    }
}

// The top leans right and the bottom left by 0.45 of the height, 45 pixels each way at 100. To
// clear the box entirely, centerX must lie beyond its edge by that slant plus half the width.
void UiPainter::Band(const PixelRect& r, float centerX, float width, glm::vec4 color, float alpha) {
    const float slant = r.size().y * 0.45f;
    // The clear end keeps the colour and drops only alpha, so the gradient does not darken as it
    // fades.
    const ImU32 clear = ToImColor(color, 0.0f), bright = ToImColor(color, alpha);
    const ImVec2 uv = list_->_Data->TexUvWhitePixel;
    list_->PushClipRect(Im(r.min), Im(r.max), true);
    // Reserved after the clip is pushed, since the indices are counted in the draw command current
    // at that moment.
    list_->PrimReserve(12, 8);
    for (int half = 0; half < 2; ++half) {
        const float x0 = centerX + (half == 0 ? -width * 0.5f : 0.0f);
        const float x1 = centerX + (half == 0 ? 0.0f : width * 0.5f);
        const ImU32 c0 = half == 0 ? clear : bright, c1 = half == 0 ? bright : clear;
        const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
        list_->PrimWriteVtx({x0 + slant, r.min.y}, uv, c0);
        list_->PrimWriteVtx({x1 + slant, r.min.y}, uv, c1);
        list_->PrimWriteVtx({x1 - slant, r.max.y}, uv, c1);
        list_->PrimWriteVtx({x0 - slant, r.max.y}, uv, c0);
        for (int k : {0, 1, 2, 0, 2, 3}) list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
    }
    list_->PopClipRect();
}

// h is half the diagonal: 10 gives a diamond 20 pixels wide and high.
void UiPainter::Diamond(glm::vec2 c, float h, glm::vec4 color, float alpha) {
    if (h <= 0.0f) return;
    list_->AddQuadFilled(Im(c + glm::vec2(0, -h)), Im(c + glm::vec2(h, 0)), Im(c + glm::vec2(0, h)),
                         Im(c + glm::vec2(-h, 0)), ToImColor(color, alpha));
}

}  // namespace engine::render
