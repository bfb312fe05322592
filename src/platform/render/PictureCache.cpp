#include "platform/render/PictureCache.h"

#include <GL/glew.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/log/Log.h"
#include "platform/render/AtlasTexture.h"
#include "platform/render/DrawListRaster.h"
#include "platform/render/IconCanvas.h"

namespace engine::render {
namespace {

constexpr int kAtlasSize = 1024;
// Larger pictures are few and cover many pixels anyway; they stay shapes.
constexpr float kLargest = 256.0f;
constexpr float kSmallest = 4.0f;

// Room around the picture for anti-aliased edges and strokes that reach past its box.
int MarginFor(glm::vec2 size) {
    return std::max(2, static_cast<int>(std::ceil(std::max(size.x, size.y) * 0.12f)));
}

std::string KeyOf(const std::string& name, glm::vec2 size, glm::vec4 tint, bool asButtonFace) {
    char sizes[64];
    std::snprintf(
        sizes, sizeof sizes, "|%d|%d|%08x|%d", static_cast<int>(std::lround(size.x * 4)),
        static_cast<int>(std::lround(size.y * 4)),
        static_cast<unsigned>(ImGui::ColorConvertFloat4ToU32({tint.r, tint.g, tint.b, tint.a})),
        asButtonFace ? 1 : 0);
    return name + sizes;
}

// Transparent texels take the colour of a painted neighbour, so a picture drawn between
// texels (a pressed or turned button) gets no dark rim from the filtering.
void BleedEdges(std::vector<std::uint8_t>& rgba, int side) {
    const std::vector<std::uint8_t> source = rgba;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
            if (p[3] != 0) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                    const std::uint8_t* q = &source[(static_cast<size_t>(ny) * side + nx) * 4];
                    if (q[3] == 0) continue;
                    std::copy(q, q + 3, p);
                    dy = dx = 2;  // done with this texel
                }
        }
}

}  // namespace

PictureCache::~PictureCache() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void PictureCache::BeginFrame() {
    std::swap(askedBefore_, askedNow_);
    askedNow_.clear();
}

bool PictureCache::Draw(ImDrawList* list, const ArtCatalog::PicturePainter& pictures,
                        const std::string& name, const PixelRect& rect, glm::vec4 tint, float alpha,
                        bool asButtonFace) {
    const glm::vec2 size = rect.size();
    if (!pictures || size.x < kSmallest || size.y < kSmallest || size.x > kLargest ||
        size.y > kLargest)
        return false;
    const std::string key = KeyOf(name, size, tint, asButtonFace);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        askedNow_.insert(key);
        if (!askedBefore_.count(key)) return false;
        Entry entry;
        const Painting painting = Paint(list, pictures, name, size, tint, asButtonFace, entry);
        if (painting == Painting::NoRoom) return false;
        entry.painted = painting == Painting::Done;
        it = entries_.emplace(key, entry).first;
    }
    const Entry& entry = it->second;
    if (!entry.painted) return false;
    // Whole pixels, so every texel lands on one pixel and the picture stays as sharp as drawn.
    const glm::vec2 origin = glm::round(rect.min) - glm::vec2(static_cast<float>(MarginFor(size)));
    const glm::vec2 end = origin + glm::vec2(entry.size);
    const float texel = 1.0f / kAtlasSize;
    list->AddImage(
        reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_)), {origin.x, origin.y},
        {end.x, end.y},
        {static_cast<float>(entry.at.x) * texel, static_cast<float>(entry.at.y) * texel},
        {static_cast<float>(entry.at.x + entry.size.x) * texel,
         static_cast<float>(entry.at.y + entry.size.y) * texel},
        IM_COL32(255, 255, 255, static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)));
    return true;
}

PictureCache::Painting PictureCache::Paint(ImDrawList* list,
                                           const ArtCatalog::PicturePainter& pictures,
                                           const std::string& name, glm::vec2 size, glm::vec4 tint,
                                           bool asButtonFace, Entry& entry) {
    const int margin = MarginFor(size);
    const int side = static_cast<int>(std::ceil(std::max(size.x, size.y))) + 2 * margin;
    ImDrawList scratch(list->_Data);
    scratch._ResetForNewFrame();
    // Lines as geometry, not read from the font atlas, so every vertex is a plain colour.
    scratch.Flags &= ~ImDrawListFlags_AntiAliasedLinesUseTex;
    scratch.PushClipRectFullScreen();
    const glm::vec2 corner(static_cast<float>(margin));
    IconCanvas canvas(&scratch, {corner, corner + size}, tint, 1.0f);
    if (pictures(canvas, name, asButtonFace) != PictureLook::Painted) return Painting::Shapes;
    // Only flat shapes can be painted here; a picture with text in it stays shapes.
    const ImVec2 white = list->_Data->TexUvWhitePixel;
    for (const ImDrawVert& v : scratch.VtxBuffer)
        if (v.uv.x != white.x || v.uv.y != white.y) return Painting::Shapes;
    glm::ivec2 at;
    if (!Reserve(glm::ivec2(side), at)) return Painting::NoRoom;
    std::vector<std::uint8_t> pixels = RasterizeDrawList(scratch, side);
    BleedEdges(pixels, side);
    if (!texture_) texture_ = CreateAtlasTexture(kAtlasSize, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, side, side, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.at = at;
    entry.size = glm::ivec2(side);
    return Painting::Done;
}

bool PictureCache::Reserve(glm::ivec2 size, glm::ivec2& at) {
    constexpr int kGap = 1;
    if (size.x > kAtlasSize || size.y > kAtlasSize) return false;
    if (cursor_.x + size.x > kAtlasSize) {
        cursor_ = {0, cursor_.y + rowHeight_ + kGap};
        rowHeight_ = 0;
    }
    if (cursor_.y + size.y > kAtlasSize) {
        // Full: start over; what is still shown is painted again over the next frames.
        LogInfo("ui: picture atlas full after {} pictures; starting it again", entries_.size());
        Reset();
        return false;
    }
    at = cursor_;
    cursor_.x += size.x + kGap;
    rowHeight_ = std::max(rowHeight_, size.y);
    return true;
}

void PictureCache::Reset() {
    entries_.clear();
    askedBefore_.clear();
    cursor_ = glm::ivec2(0);
    rowHeight_ = 0;
}

}  // namespace engine::render
