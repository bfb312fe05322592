#pragma once
// Code-drawn pictures kept as finished pixels. A portrait or an icon is hundreds of
// anti-aliased triangles, and a software rasterizer pays for each of them every frame; once a
// picture has been shown at the same size and tint on two frames running, it is painted once
// into a texture atlas and drawn from then on as one textured rectangle. Pictures that keep
// changing size (a button popping in) are drawn as shapes, as before.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <imgui.h>

#include <glm/glm.hpp>

#include "platform/render/ArtCatalog.h"
#include "platform/render/UiScale.h"

namespace engine::render {

class PictureCache {
  public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Once per UI frame: what was asked for last frame may be cached this one.
    void BeginFrame();
    // Draws the picture from the atlas; false when it is not cached (yet, or at all), and the
    // caller draws it as shapes.
    bool Draw(ImDrawList* list, const ArtCatalog::PicturePainter& pictures, const std::string& name,
              const PixelRect& rect, glm::vec4 tint, float alpha, bool asButtonFace);

    int cachedCount() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        glm::ivec2 at{0};    // top-left texel in the atlas
        glm::ivec2 size{0};  // texels, margin included
        bool painted = false;
    };
    enum class Painting { Done, Shapes, NoRoom };
    Painting Paint(ImDrawList* list, const ArtCatalog::PicturePainter& pictures,
                   const std::string& name, glm::vec2 size, glm::vec4 tint, bool asButtonFace,
                   Entry& entry);
    bool Reserve(glm::ivec2 size, glm::ivec2& at);
    void Reset();

    unsigned texture_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> askedNow_, askedBefore_;
    // Shelf packing: rows of the tallest picture placed in them.
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine::render
