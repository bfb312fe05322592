#pragma once
// Draws the retained UI tree on top of the world, back to front in the UI's own drawing
// order: panels, pictures, labels, sliders, toggles, buttons in their hover, pressed and
// disabled looks, shines, the minimap and screen transitions, all faded by canvas groups.
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/render/ArtCatalog.h"
#include "platform/render/PictureCache.h"
#include "platform/render/UiLayerCache.h"
#include "platform/render/UiScale.h"

struct ImDrawList;

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::ui {
class ScreenTransition;
}

namespace engine::render {

class ImGuiLayer;
class UiPainter;

class UiRenderer {
  public:
    // realTime drives shines; viewYaw (radians) turns the minimap with the camera.
    void Draw(const World& world, const UiScale& scale, ImDrawList* list, const ImGuiLayer& fonts,
              float realTime, float viewYaw);
    // What the last Draw put on screen (see UiLayerCache::frameSignature).
    std::uint64_t drawnSignature() const { return layers_.frameSignature(); }
    // The game's painter for named pictures; without one every picture is a lettered tile.
    void SetPictures(ArtCatalog::PicturePainter pictures) { pictures_ = std::move(pictures); }
    // The player's text size (1 is 100%): labels grow inside their boxes (and still shrink to
    // fit them).
    void SetTextScale(float scale) { textScale_ = scale; }

  private:
    struct Look;
    Look LookOf(GameObject& object) const;
    void DrawObject(const World& world, GameObject& object, UiPainter& painter);
    void DrawImage(GameObject& object, const Look& look, UiPainter& painter);
    void DrawSlider(GameObject& object, const Look& look, UiPainter& painter);
    void DrawToggle(GameObject& object, const Look& look, UiPainter& painter);
    void DrawLabel(GameObject& object, const Look& look, UiPainter& painter);
    void DrawShine(GameObject& object, const Look& look, UiPainter& painter);
    void Reshape(ImDrawList* list, int firstVertex, const Look& look) const;
    // 0..1 covered: rising while the transition covers, falling again over its remaining
    // time once covered, so the next screen is revealed rather than cut to.
    float TransitionCover(const ui::ScreenTransition& transition);

    UiScale scale_;
    const ImGuiLayer* fonts_ = nullptr;
    ArtCatalog::PicturePainter pictures_;
    PictureCache pictureCache_;
    UiLayerCache layers_;
    ImDrawList* target_ = nullptr;  // the window's list, while drawing
    float time_ = 0.0f;
    float viewYaw_ = 0.0f;
    float textScale_ = 1.0f;
    std::unordered_map<const void*, float> coveredSince_;
};

}  // namespace engine::render
