/*
 * Switches registered menu objects between their wide placement and a tall one as the window's
 * shape changes. Add and AddPart record both placements, Start applies the fitting one, and
 * LateUpdate applies it again whenever the zoom differs. Each block also remembers the placement
 * it has now, and MoveTo works from the difference so that tweens keep their motion.
 */
#include "menu/PortraitLayout.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"

void PortraitLayout::Add(engine::GameObject& object, glm::vec2 tallAt, float tallScale,
                         glm::vec2 tallSize) {
    Remember(object, {tallAt, tallScale, tallSize}, false);
}

void PortraitLayout::AddPart(engine::GameObject& object, glm::vec2 tallAt) {
    Remember(object, {tallAt, 1.0f, glm::vec2(0.0f)}, true);
}

// The object's present position and size are taken as its wide design, so it must be registered
// before anything rearranges it. Scales are relative: 1 means the object's own scale at that
// moment.
void PortraitLayout::Remember(engine::GameObject& object, const Placement& tall, bool part) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    Block block;
    block.object = &object;
    block.wide = {rect->anchoredPosition, 1.0f, rect->sizeDelta};
    block.tall = tall;
    if (block.tall.size == glm::vec2(0.0f)) block.tall.size = rect->sizeDelta;
    block.now = block.wide;
    block.part = part;
    blocks_.push_back(block);
}

// An area of 1920 by 2560 gives 2560 / 3413.3 = 0.75; 1920 by 2000 is below kTallFrom and gives 0.
float PortraitLayout::TallZoom(glm::vec2 area) {
    if (area.y < kTallFrom) return 0.0f;
    return std::min({1.0f, area.y / kDesignHeight, area.x / engine::ui::kReferenceResolution.x});
}

void PortraitLayout::Start() {
    Arrange(TallZoom(engine::ui::ScreenArea().size()));
}

void PortraitLayout::LateUpdate() {
    const float zoom = TallZoom(engine::ui::ScreenArea().size());
    // An unchanged area gives exactly the same float, so comparing with != does no needless work.
    if (zoom != zoom_) Arrange(zoom);
}

void PortraitLayout::Arrange(float zoom) {
    zoom_ = zoom;
    for (Block& block : blocks_) {
        engine::GameObject* object = block.object.Get();
        if (!object) continue;
        Placement target = block.wide;
        if (zoom > 0.0f) {
            target = block.tall;
            // A part follows its block's zoom already.
            if (!block.part) {
                target.at *= zoom;
                target.scale *= zoom;
                target.slide = zoom * kDesignHeight / engine::ui::kReferenceResolution.y;
            }
        }
        MoveTo(*object, block.now, target);
    }
}

// Moves and scales the object by the difference from where it is now, so a tween that plays
// on it keeps its shape (a slide-in still comes from the same distance).
void PortraitLayout::MoveTo(engine::GameObject& object, Placement& now, const Placement& target) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const glm::vec2 shift = target.at - now.at;
    // Ratios carry the change: going from scale 1 to 1.2 multiplies by 1.2, and going back divides
    // by it. now.slide is never 0, since it is either 1 or a product of positive numbers.
    const float grow = now.scale > 0.0f ? target.scale / now.scale : 1.0f;
    const float reach = target.slide / now.slide;
    rect->anchoredPosition += shift;
    rect->sizeDelta = target.size;
    object.transform().localScale *= grow;
    for (engine::ui::Tween* tween : object.GetComponents<engine::ui::Tween>()) {
        if (tween->property == engine::ui::TweenProperty::AnchoredPosition) {
            // With a reach of 2 and a shift of (0, -100), a slide from y -400 to 0 becomes one
            // from -900 to -100: twice the distance, ending at the new place.
            const glm::vec3 offset = (tween->from - tween->to) * reach;
            tween->to += glm::vec3(shift, 0.0f);
            tween->from = tween->to + offset;
            // A block slid away (its panel hidden) stays out of the way.
            if (tween->IsBackwards() && tween->position() <= 0.0f)
                rect->anchoredPosition = glm::vec2(tween->from);
        } else if (tween->property == engine::ui::TweenProperty::Scale) {
            tween->from *= grow;
            tween->to *= grow;
        }
    }
    // Recorded last, because the shift and both ratios above are measured from the old placement.
    now = target;
}
