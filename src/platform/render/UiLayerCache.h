#pragma once
// Finished UI drawing kept as pixels. Every UI object is first drawn into a scratch list; when
// exactly the same triangles came out on the frame before, the object's pixels are painted
// once (on the CPU) into a texture atlas, and from then on the object costs one textured
// rectangle instead of its layers of anti-aliased shapes and glyphs. A software rasterizer
// pays for every layer of every pixel, and most of a screen (panels, buttons, labels) stands
// still while only a few things (a minimap, a timer) change. Objects that change keep being
// drawn as shapes.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <imgui.h>

#include <glm/glm.hpp>

#include "platform/render/DrawListRaster.h"

namespace engine::render {

// A rectangle of a picture, in its texels (rows from the top).
struct PicturePart {
    glm::ivec2 at{0}, size{0};
};

// What of a size.x by size.y RGBA picture must be drawn: the tiles (tile by tile texels, cut
// short at the picture's right and bottom edges) holding any texel that is not fully
// transparent, joined into as few rectangles as rows and columns allow. Blending a clear texel
// still costs a software rasterizer its full price, and a ring or a label leaves most of its
// box clear.
std::vector<PicturePart> PaintedParts(const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                                      int tile);

class UiLayerCache {
  public:
    // Where painted pictures go: a GL texture atlas, or (without a GL context) `upload`,
    // given each picture's place in the atlas and its pixels; drawn from texture id 0 then.
    using Upload =
        std::function<void(glm::ivec2 at, glm::ivec2 size, const std::vector<std::uint8_t>& rgba)>;
    UiLayerCache() = default;
    explicit UiLayerCache(Upload upload) : upload_(std::move(upload)) {}
    ~UiLayerCache();
    UiLayerCache(const UiLayerCache&) = delete;
    UiLayerCache& operator=(const UiLayerCache&) = delete;

    // Once per UI frame, before the first object. font: the texture text is drawn from.
    void BeginFrame(const RasterTexture& font);
    // A cleared list to draw one object into, with the window list's clip and texture. What
    // is drawn in it lands `shift` pixels further on screen: an object that only moves, drawn
    // in the same place every frame and shifted, stays one picture.
    ImDrawList& Begin(ImDrawList* target, glm::ivec2 shift = glm::ivec2(0));
    // Moves what was drawn since Begin into the target: as one picture when cached, else as
    // it was drawn.
    void End(ImDrawList* target);

    int cachedCount() const { return static_cast<int>(entries_.size()); }
    // What this frame's objects drew, as shapes, whether they went on screen as shapes or as
    // cached pixels: equal signatures, equal pictures. (The draw data itself changes when an
    // object turns into a cached picture, though the picture does not.)
    std::uint64_t frameSignature() const { return signature_; }

  private:
    struct Entry {
        glm::ivec2 at{0}, size{0};       // in the atlas
        glm::ivec2 origin{0};            // on screen
        std::vector<PicturePart> parts;  // what is drawn of it; the rest is clear
        long lastUsed = 0;
    };
    std::uint64_t Hash() const;
    void Bounds(const ImDrawCmd& cmd, glm::vec2& lo, glm::vec2& hi) const;
    bool ClipCuts(const ImDrawCmd& cmd) const;
    bool CoversAnything() const;  // any triangle with an area
    bool Cacheable(glm::ivec2& origin, glm::ivec2& size) const;
    bool Paint(std::uint64_t key, glm::ivec2 origin, glm::ivec2 size);
    bool Reserve(glm::ivec2 size, glm::ivec2& at);
    void ResetIfStale();
    void CopyInto(ImDrawList* target) const;

    Upload upload_;
    std::unique_ptr<ImDrawList> scratch_;
    RasterTexture font_;
    glm::ivec2 shift_{0};  // of the object being drawn
    unsigned texture_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_set<std::uint64_t> drawnNow_, drawnBefore_;
    long frame_ = 0;
    long paintedThisFrame_ = 0;  // pixels
    std::uint64_t signature_ = 0;
    bool full_ = false;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine::render
