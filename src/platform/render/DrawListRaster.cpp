/*
 * Draws the triangles of an ImGui draw list in software. RasterizeDrawList walks the commands in
 * order and hands each triangle to a Canvas, which clips it, tests pixel centres against its three
 * edges, and blends the interpolated colour over what is there. The order counts, because later
 * triangles cover earlier ones. The canvas holds premultiplied floats until Straight converts them
 * to bytes at the end.
 */
#include "platform/render/DrawListRaster.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/glm.hpp>

namespace engine::render {
namespace {

glm::vec4 Unpack(ImU32 c) {
    return glm::vec4(static_cast<float>((c >> IM_COL32_R_SHIFT) & 0xFF),
                     static_cast<float>((c >> IM_COL32_G_SHIFT) & 0xFF),
                     static_cast<float>((c >> IM_COL32_B_SHIFT) & 0xFF),
                     static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xFF)) /
           255.0f;
}

// Twice the signed area of the triangle a, b, p: zero on the line, and positive on the inner side
// of each edge once Triangle has fixed the winding.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A pixel centre exactly on an edge belongs to one side only: two triangles sharing the edge
// run along it in opposite directions, so exactly one of them takes it (no seam painted twice).
bool Covers(float edge, glm::vec2 a, glm::vec2 b) {
    if (edge != 0.0f) return edge > 0.0f;
    // On a tie, the edge counts when it runs towards larger y, or level towards smaller x. From
    // (2,0) to (2,4) it takes the pixel; from (2,4) back to (2,0) it does not.
    return b.y > a.y || (b.y == a.y && b.x < a.x);
}

// Bilinear, clamped to the edge, texel centres at half texels: what GL_LINEAR reads.
glm::vec4 Sample(const RasterTexture& t, glm::vec2 uv) {
    // A uv of 0.5 across 4 texels gives 1.5: base 1 and share 0.5, an even mix of texels 1 and 2.
    const glm::vec2 at = uv * glm::vec2(t.width, t.height) - 0.5f;
    const glm::vec2 base = glm::floor(at);
    const glm::vec2 f = at - base;
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, t.width - 1);
        y = std::clamp(y, 0, t.height - 1);
        const size_t at = static_cast<size_t>(y) * t.width + x;
        // A font atlas stores coverage only, so its texels count as white and the vertex colour
        // passes through, scaled in alpha.
        if (!t.rgba) return glm::vec4(255.0f, 255.0f, 255.0f, t.alpha[at]) / 255.0f;
        const std::uint8_t* p = t.rgba + at * 4;
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    const int x = static_cast<int>(base.x), y = static_cast<int>(base.y);
    return glm::mix(glm::mix(texel(x, y), texel(x + 1, y), f.x),
                    glm::mix(texel(x, y + 1), texel(x + 1, y + 1), f.x), f.y);
}

// Premultiplied colour accumulated with "over", one pixel at a time.
class Canvas {
  public:
    // The size must not be negative; RasterizeDrawList clamps it before it gets here. Pixels start
    // out as transparent black.
    explicit Canvas(glm::ivec2 origin, glm::ivec2 size)
        : origin_(origin), size_(size), pixels_(static_cast<size_t>(size.x) * size.y) {}

    void Triangle(const ImDrawVert& v0, const ImDrawVert& v1, const ImDrawVert& v2,
                  const ImVec4& clip, const RasterTexture* texture) {
        const glm::vec2 o(origin_);
        glm::vec2 a = glm::vec2{v0.pos.x, v0.pos.y} - o, b = glm::vec2{v1.pos.x, v1.pos.y} - o,
                  c = glm::vec2{v2.pos.x, v2.pos.y} - o;
        glm::vec4 ca = Unpack(v0.col), cb = Unpack(v1.col), cc = Unpack(v2.col);
        glm::vec2 ua{v0.uv.x, v0.uv.y}, ub{v1.uv.x, v1.uv.y}, uc{v2.uv.x, v2.uv.y};
        float area = Edge(a, b, c);
        // Triangles without area cover nothing and would make the division by area below
        // meaningless.
        if (std::abs(area) < 1e-12f) return;
        if (area < 0.0f) {  // one winding for all, so the edge rule is the same everywhere
            std::swap(b, c);
            std::swap(cb, cc);
            std::swap(ub, uc);
            area = -area;
        }
        // The box to scan is the overlap of canvas, triangle and clip rectangle. The clip is in
        // the list's coordinates, so the origin is taken off it, as it was off the vertices.
        const int x0 = std::max({0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))),
                                 static_cast<int>(clip.x) - origin_.x});
        const int y0 = std::max({0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))),
                                 static_cast<int>(clip.y) - origin_.y});
        // The clip's right and bottom are exclusive: a right of 10 with origin 4 makes 5 the last
        // column. Where nothing overlaps, the end falls below the start and the loops do not run.
        const int x1 =
            std::min({size_.x - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))),
                      static_cast<int>(clip.z) - 1 - origin_.x});
        const int y1 =
            std::min({size_.y - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))),
                      static_cast<int>(clip.w) - 1 - origin_.y});
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Pixel centres, as the GPU samples them.
                const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float e0 = Edge(b, c, p), e1 = Edge(c, a, p), e2 = Edge(a, b, p);
                if (!Covers(e0, b, c) || !Covers(e1, c, a) || !Covers(e2, a, b)) continue;
                // Each edge value weighs the corner opposite that edge, and the three add up to
                // area, so dividing by it gives shares that sum to one.
                glm::vec4 color = (ca * e0 + cb * e1 + cc * e2) / area;
                if (texture) color *= Sample(*texture, (ua * e0 + ub * e1 + uc * e2) / area);
                Blend(x, y, color);
            }
    }

    std::vector<std::uint8_t> Straight() const {
        std::vector<std::uint8_t> out(pixels_.size() * 4);
        for (size_t i = 0; i < pixels_.size(); ++i) {
            const glm::vec4 p = pixels_[i];
            // Divides the alpha back out of the premultiplied colour; a pixel nothing touched has
            // no alpha to divide by and becomes black.
            const glm::vec3 rgb = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
            for (int k = 0; k < 3; ++k) out[i * 4 + k] = Byte(rgb[k]);
            out[i * 4 + 3] = Byte(p.a);
        }
        return out;
    }

  private:
    static std::uint8_t Byte(float v) {
        // Rounds to the nearest step, so 0.5 becomes 128, and clamps first so that the cast cannot
        // wrap.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }

    void Blend(int x, int y, const glm::vec4& src) {
        glm::vec4& dst = pixels_[static_cast<size_t>(y) * size_.x + x];
        // The source arrives with straight alpha. White at alpha 0.5 over opaque black gives 0.5
        // in each colour and 0.5 + 1 × 0.5 = 1 in alpha.
        const glm::vec4 pre{glm::vec3(src) * src.a, src.a};
        dst = pre + dst * (1.0f - src.a);
    }

    glm::ivec2 origin_, size_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace

// Built on the first call and shared by every later caller, so a change made through the reference
// reaches them all.
ImDrawListSharedData& OffscreenDrawListData() {
    static ImDrawListSharedData data = [] {
        ImDrawListSharedData d;
        d.InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill;
        d.ClipRectFullscreen = ImVec4(-8192.0f, -8192.0f, 8192.0f, 8192.0f);
        d.CurveTessellationTol = 1.25f;
        d.SetCircleTessellationMaxError(0.3f);
        return d;
    }();
    return data;
}

std::vector<std::uint8_t> RasterizeDrawList(const ImDrawList& list, int size) {
    // The empty texture has no pixels, so no command is sampled. A negative size becomes 0 and
    // gives an empty result.
    return RasterizeDrawList(list, glm::ivec2(0), glm::ivec2(std::max(size, 0)), RasterTexture{});
}

std::vector<std::uint8_t> RasterizeDrawList(const ImDrawList& list, glm::ivec2 origin,
                                            glm::ivec2 size, const RasterTexture& texture) {
    Canvas canvas(origin, glm::max(size, glm::ivec2(0)));
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        // A callback command stands for code to run, not for triangles to paint.
        if (cmd.UserCallback) continue;
        // Commands naming another texture are still painted, with their vertex colours alone.
        const bool sampled = texture.pixels() && cmd.TextureId == texture.id;
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            const ImDrawIdx* idx = &list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
            // Indices count from the command's own vertex offset, not from the start of the
            // buffer.
            const ImDrawVert* v = &list.VtxBuffer[static_cast<int>(cmd.VtxOffset)];
            canvas.Triangle(v[idx[0]], v[idx[1]], v[idx[2]], cmd.ClipRect,
                            sampled ? &texture : nullptr);
        }
    }
    return canvas.Straight();
}

}  // namespace engine::render
