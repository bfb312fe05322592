#include "platform/render/UiLayerCache.h"

#include <GL/glew.h>
#include <imgui_internal.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/AtlasTexture.h"

namespace engine::render {
namespace {

constexpr int kAtlasSize = 2048;
// Larger objects (a full-screen backdrop) stay shapes: few, and their screens are still anyway.
constexpr int kLargest = 640;
constexpr int kGap = 1;
// Atlas entries unused this many frames belong to screens no longer shown.
constexpr long kStaleFrames = 120;
// Pixels painted on the CPU in one frame at most: a new screen becomes pictures over a few
// frames instead of stalling one (what waits is drawn as shapes meanwhile).
constexpr long kPaintBudget = 250000;
// Pictures are drawn in tiles this many pixels square, leaving out the clear ones.
constexpr int kTile = 16;

std::uint64_t MixWord(std::uint64_t hash, std::uint64_t word) {
    word *= 0x87c37b91114253d5ull;
    word = std::rotl(word, 31) * 0x4cf5ad432745937full;
    hash ^= word;
    return std::rotl(hash, 27) * 5 + 0x52dce729;
}

// Eight bytes a step: every frame hashes the vertices of every UI object.
std::uint64_t Mix(std::uint64_t hash, const void* data, size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        hash = MixWord(hash, word);
    }
    std::uint64_t tail = size;  // the length too, so a short tail of zeros still counts
    for (; i < size; ++i) tail = (tail << 8) | p[i];
    return MixWord(hash, tail);
}

bool TilePainted(const std::vector<std::uint8_t>& rgba, glm::ivec2 size, glm::ivec2 from,
                 glm::ivec2 to) {
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (rgba[(static_cast<size_t>(y) * size.x + x) * 4 + 3] != 0) return true;
    return false;
}

}  // namespace

std::vector<PicturePart> PaintedParts(const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                                      int tile) {
    std::vector<PicturePart> parts;
    if (tile <= 0 || size.x <= 0 || size.y <= 0 ||
        rgba.size() < static_cast<size_t>(size.x) * size.y * 4)
        return parts;
    std::vector<size_t> above;  // the parts reaching down to the row of tiles above
    for (int top = 0; top < size.y; top += tile) {
        const int bottom = std::min(size.y, top + tile);
        std::vector<size_t> row;
        for (int left = 0; left < size.x;) {
            auto painted = [&](int x) {
                return TilePainted(rgba, size, {x, top}, {std::min(size.x, x + tile), bottom});
            };
            if (!painted(left)) {
                left += tile;
                continue;
            }
            int right = left;
            while (right < size.x && painted(right)) right += tile;
            right = std::min(right, size.x);
            // A run of the same columns as one just above makes that part taller.
            const auto same = std::find_if(above.begin(), above.end(), [&](size_t i) {
                return parts[i].at.x == left && parts[i].size.x == right - left;
            });
            if (same != above.end()) {
                parts[*same].size.y = bottom - parts[*same].at.y;
                row.push_back(*same);
            } else {
                parts.push_back({{left, top}, {right - left, bottom - top}});
                row.push_back(parts.size() - 1);
            }
            left = right;
        }
        above = std::move(row);
    }
    return parts;
}

UiLayerCache::~UiLayerCache() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void UiLayerCache::BeginFrame(const RasterTexture& font) {
    // A rebuilt font atlas changes every glyph: start again.
    if (font.pixels() != font_.pixels() || font.id != font_.id) {
        entries_.clear();
        full_ = false;
        cursor_ = glm::ivec2(0);
        rowHeight_ = 0;
    }
    font_ = font;
    ++frame_;
    paintedThisFrame_ = 0;
    signature_ = 1469598103934665603ull;
    std::swap(drawnBefore_, drawnNow_);
    drawnNow_.clear();
    ResetIfStale();
}

ImDrawList& UiLayerCache::Begin(ImDrawList* target, glm::ivec2 shift) {
    if (!scratch_ || scratch_->_Data != target->_Data)
        scratch_ = std::make_unique<ImDrawList>(target->_Data);
    scratch_->_ResetForNewFrame();
    scratch_->Flags = target->Flags;
    shift_ = shift;
    const ImVec4 clip = target->_ClipRectStack.back();
    const glm::vec2 by(shift);
    scratch_->PushClipRect({clip.x - by.x, clip.y - by.y}, {clip.z - by.x, clip.w - by.y});
    scratch_->PushTextureID(target->_TextureIdStack.back());
    return *scratch_;
}

void UiLayerCache::End(ImDrawList* target) {
    ImDrawList& drawn = *scratch_;
    if (drawn.VtxBuffer.Size == 0) return;
    const std::uint64_t key = Hash();
    signature_ = Mix(signature_, &key, sizeof key);
    signature_ = Mix(signature_, &shift_, sizeof shift_);
    drawnNow_.insert(key);
    auto it = entries_.find(key);
    if (it == entries_.end() && drawnBefore_.count(key)) {
        glm::ivec2 origin, size;
        if (Cacheable(origin, size) && Paint(key, origin, size)) it = entries_.find(key);
    }
    if (it == entries_.end()) {
        // An object shrunk to nothing (a button scaled away) would only split the run of
        // pictures around it into more draws.
        if (CoversAnything()) CopyInto(target);
        return;
    }
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_));
    const float texel = 1.0f / kAtlasSize;
    for (const PicturePart& part : entry.parts) {
        const glm::vec2 min(shift_ + entry.origin + part.at), max(glm::ivec2(min) + part.size);
        const glm::vec2 uv0 = glm::vec2(entry.at + part.at) * texel,
                        uv1 = glm::vec2(entry.at + part.at + part.size) * texel;
        target->AddImage(texture, {min.x, min.y}, {max.x, max.y}, {uv0.x, uv0.y}, {uv1.x, uv1.y});
    }
}

// Everything that decides the object's pixels: its triangles, their colours and texture
// coordinates, and each command's texture and clip. A clip that cuts nothing does not count,
// so an object moved by whole pixels (drawn in the same place, shifted) keeps its picture.
std::uint64_t UiLayerCache::Hash() const {
    const ImDrawList& drawn = *scratch_;
    std::uint64_t hash = 1469598103934665603ull;
    hash = Mix(hash, drawn.VtxBuffer.Data, sizeof(ImDrawVert) * drawn.VtxBuffer.Size);
    hash = Mix(hash, drawn.IdxBuffer.Data, sizeof(ImDrawIdx) * drawn.IdxBuffer.Size);
    for (const ImDrawCmd& cmd : drawn.CmdBuffer) {
        static const ImVec4 kUncut{0.0f, 0.0f, -1.0f, -1.0f};
        hash = Mix(hash, ClipCuts(cmd) ? &cmd.ClipRect : &kUncut, sizeof cmd.ClipRect);
        hash = Mix(hash, &cmd.TextureId, sizeof cmd.TextureId);
        hash = Mix(hash, &cmd.ElemCount, sizeof cmd.ElemCount);
        hash = Mix(hash, &cmd.VtxOffset, sizeof cmd.VtxOffset);
    }
    return hash;
}

// Only flat colour and text can be painted here (no callbacks, no other pictures), and only
// what fits the atlas.
bool UiLayerCache::Cacheable(glm::ivec2& origin, glm::ivec2& size) const {
    const ImDrawList& drawn = *scratch_;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const ImDrawCmd& cmd : drawn.CmdBuffer) {
        if (cmd.ElemCount == 0) continue;
        if (cmd.UserCallback || (cmd.TextureId != font_.id)) return false;
        glm::vec2 cmdLo, cmdHi;
        Bounds(cmd, cmdLo, cmdHi);
        lo = glm::min(lo, glm::max(cmdLo, glm::vec2(cmd.ClipRect.x, cmd.ClipRect.y)));
        hi = glm::max(hi, glm::min(cmdHi, glm::vec2(cmd.ClipRect.z, cmd.ClipRect.w)));
    }
    if (!font_.pixels() || hi.x <= lo.x || hi.y <= lo.y) return false;
    origin = glm::ivec2(glm::floor(lo));
    size = glm::ivec2(glm::ceil(hi)) - origin;
    return size.x <= kLargest && size.y <= kLargest;
}

void UiLayerCache::Bounds(const ImDrawCmd& cmd, glm::vec2& lo, glm::vec2& hi) const {
    const ImDrawList& drawn = *scratch_;
    lo = glm::vec2(1e9f);
    hi = glm::vec2(-1e9f);
    for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        const ImDrawVert& v = drawn.VtxBuffer[static_cast<int>(
            cmd.VtxOffset + drawn.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
        lo = glm::min(lo, glm::vec2(v.pos.x, v.pos.y));
        hi = glm::max(hi, glm::vec2(v.pos.x, v.pos.y));
    }
}

// Whether the command's clip may leave out a pixel it draws: its triangles reach past the
// whole pixels inside the clip (the scissor keeps whole pixels).
bool UiLayerCache::ClipCuts(const ImDrawCmd& cmd) const {
    if (cmd.ElemCount == 0) return false;
    glm::vec2 lo, hi;
    Bounds(cmd, lo, hi);
    const ImVec4& clip = cmd.ClipRect;
    return lo.x < std::ceil(clip.x) || lo.y < std::ceil(clip.y) || hi.x > std::floor(clip.z) ||
           hi.y > std::floor(clip.w);
}

bool UiLayerCache::Paint(std::uint64_t key, glm::ivec2 origin, glm::ivec2 size) {
    glm::ivec2 at;
    if (paintedThisFrame_ >= kPaintBudget || full_ || !Reserve(size, at)) return false;
    paintedThisFrame_ += static_cast<long>(size.x) * size.y;
    std::vector<std::uint8_t> pixels = RasterizeDrawList(*scratch_, origin, size, font_);
    if (upload_) {
        upload_(at, size, pixels);
    } else {
        // Drawn at whole pixels, one texel to a pixel.
        if (!texture_) texture_ = CreateAtlasTexture(kAtlasSize, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    entries_[key] = Entry{at, size, origin, PaintedParts(pixels, size, kTile), frame_};
    return true;
}

bool UiLayerCache::Reserve(glm::ivec2 size, glm::ivec2& at) {
    if (cursor_.x + size.x > kAtlasSize) {
        cursor_ = {0, cursor_.y + rowHeight_ + kGap};
        rowHeight_ = 0;
    }
    if (cursor_.y + size.y > kAtlasSize) {
        // Full: what is not cached stays shapes until old screens' entries can go.
        full_ = true;
        return false;
    }
    at = cursor_;
    cursor_.x += size.x + kGap;
    rowHeight_ = std::max(rowHeight_, size.y);
    return true;
}

// A full atlas holding entries of screens gone is started again, once: what is still shown
// is painted again over the next frames.
void UiLayerCache::ResetIfStale() {
    if (!full_) return;
    const bool stale = std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return frame_ - e.second.lastUsed > kStaleFrames;
    });
    if (!stale) return;
    LogInfo("ui: layer atlas full with {} pictures; starting it again", entries_.size());
    entries_.clear();
    full_ = false;
    cursor_ = glm::ivec2(0);
    rowHeight_ = 0;
}

bool UiLayerCache::CoversAnything() const {
    const ImDrawList& drawn = *scratch_;
    for (const ImDrawCmd& cmd : drawn.CmdBuffer) {
        if (cmd.UserCallback) return true;
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            const ImDrawVert* v = &drawn.VtxBuffer[static_cast<int>(cmd.VtxOffset)];
            const ImDrawIdx* idx = &drawn.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
            const ImVec2 a = v[idx[0]].pos, b = v[idx[1]].pos, c = v[idx[2]].pos;
            if ((b.x - a.x) * (c.y - a.y) != (b.y - a.y) * (c.x - a.x)) return true;
        }
    }
    return false;
}

// The object as drawn: its commands, with their clip and texture, appended to the target
// where it was shifted to.
void UiLayerCache::CopyInto(ImDrawList* target) const {
    const ImDrawList& drawn = *scratch_;
    const glm::vec2 by(shift_);
    for (const ImDrawCmd& cmd : drawn.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        const ImVec4& clip = cmd.ClipRect;
        target->PushClipRect({clip.x + by.x, clip.y + by.y}, {clip.z + by.x, clip.w + by.y});
        target->PushTextureID(cmd.TextureId);
        unsigned lo = ~0u, hi = 0;
        for (unsigned i = 0; i < cmd.ElemCount; ++i) {
            const unsigned index = drawn.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
            lo = std::min(lo, index);
            hi = std::max(hi, index);
        }
        const int vertices = static_cast<int>(hi - lo + 1);
        target->PrimReserve(static_cast<int>(cmd.ElemCount), vertices);
        const auto base = static_cast<unsigned>(target->_VtxCurrentIdx);
        for (int v = 0; v < vertices; ++v) {
            const ImDrawVert& vertex = drawn.VtxBuffer[static_cast<int>(cmd.VtxOffset + lo) + v];
            target->PrimWriteVtx({vertex.pos.x + by.x, vertex.pos.y + by.y}, vertex.uv, vertex.col);
        }
        for (unsigned i = 0; i < cmd.ElemCount; ++i)
            target->PrimWriteIdx(static_cast<ImDrawIdx>(
                base + drawn.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] - lo));
        target->PopTextureID();
        target->PopClipRect();
    }
}

}  // namespace engine::render
