#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Tween.h"

namespace engine::ui {
namespace {

// An object's rectangle in its own unscaled units, and the map from those units to the
// screen: screen = offset + scale * local. Scales build up through the parents.
struct Frame {
    Rect local;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 ToScreen(glm::vec2 p) const { return offset + scale * p; }
    Rect ScreenRect() const {
        const glm::vec2 a = ToScreen(local.min);
        const glm::vec2 b = ToScreen(local.max);
        return {glm::min(a, b), glm::max(a, b)};  // a negative scale mirrors
    }
};

Rect gScreenArea{{0.0f, 0.0f}, kReferenceResolution};

Frame ScreenFrame() {
    return Frame{gScreenArea};
}

bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

// Places a child inside the parent frame: its rectangle from anchors, pivot, position and
// size, then its own scale about the pivot.
Frame ChildFrame(const Frame& parent, const RectTransform* rt, const GameObject& object) {
    const Rect& p = parent.local;
    glm::vec2 anchorMin{0.0f}, anchorMax{1.0f}, pivot{0.5f}, position{0.0f}, sizeDelta{0.0f};
    if (rt) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        position = rt->anchoredPosition;
        sizeDelta = rt->sizeDelta;
    }
    const glm::vec2 aMin = p.min + anchorMin * p.size();
    const glm::vec2 aMax = p.min + anchorMax * p.size();
    const glm::vec2 size = aMax - aMin + sizeDelta;
    const glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot + position;

    Frame child;
    child.local.min = pivotPoint - size * pivot;
    child.local.max = child.local.min + size;
    // local -> parent: pivot + s * (q - pivot); then parent -> screen.
    const glm::vec2 s{object.transform().localScale()};
    child.scale = parent.scale * s;
    child.offset = parent.ToScreen(pivotPoint - s * pivotPoint);
    return child;
}

bool CoversScreen(const Frame& frame) {
    constexpr float kSlack = 0.5f;
    const Rect r = frame.ScreenRect();
    return glm::all(glm::lessThanEqual(glm::abs(r.min - gScreenArea.min), glm::vec2(kSlack))) &&
           glm::all(glm::lessThanEqual(glm::abs(r.max - gScreenArea.max), glm::vec2(kSlack)));
}

// Controls placed at a point of the whole screen (its centre, an edge, a corner) for the
// reference screen, which the player's UI scale (or a narrow window) makes reach past the
// screen's edges, shrink about their points until they fit, so none is cut at the window's
// edges and each stays where it was pinned. All such controls of one parent shrink alike, so
// a screen keeps its layout. Objects placed off the reference screen (a panel slid out) and
// ones made larger than it on purpose (overflowing backdrops) are left alone.
bool Fits(const RectTransform* rt) {
    if (!rt || rt->anchorMin != rt->anchorMax) return false;
    if (glm::any(glm::greaterThan(rt->sizeDelta, kReferenceResolution + 0.5f))) return false;
    // Where it sits on the reference screen, from the centre, whatever it is pinned to.
    const glm::vec2 placed = rt->anchoredPosition + (rt->anchorMin - 0.5f) * kReferenceResolution;
    return !glm::any(glm::greaterThan(glm::abs(placed), kReferenceResolution * 0.5f));
}

glm::vec2 AnchorPoint(const Frame& parent, const RectTransform& rt) {
    const Rect& p = parent.local;
    return parent.ToScreen(p.min + rt.anchorMin * p.size());
}

// The share of its size at which a control fits the screen (its own scale, a tween's pop,
// left out, so a popping sibling does not make the others breathe).
float ShareThatFits(const Frame& parent, const RectTransform& rt) {
    const glm::vec2 anchor = AnchorPoint(parent, rt);
    const glm::vec2 pivotPoint = anchor + rt.anchoredPosition * parent.scale;
    const glm::vec2 size = rt.sizeDelta * glm::abs(parent.scale);
    const glm::vec2 low = pivotPoint - size * rt.pivot - rt.fitOverhang;
    const glm::vec2 high = pivotPoint + size * (1.0f - rt.pivot) + rt.fitOverhang;
    const Rect& area = gScreenArea;
    constexpr float kLeastRoom = 1.0f;
    float fit = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float roomBelow = anchor[axis] - area.min[axis];
        const float roomAbove = area.max[axis] - anchor[axis];
        const float reachBelow = anchor[axis] - low[axis];
        const float reachAbove = high[axis] - anchor[axis];
        if (reachBelow > roomBelow && roomBelow >= kLeastRoom)
            fit = std::min(fit, roomBelow / reachBelow);
        if (reachAbove > roomAbove && roomAbove >= kLeastRoom)
            fit = std::min(fit, roomAbove / reachAbove);
    }
    return fit;
}

float ShareForAll(const GameObject& parent, const Frame& parentFrame) {
    float fit = 1.0f;
    for (const auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        const auto* rt = child->GetComponent<RectTransform>();
        if (Fits(rt)) fit = std::min(fit, ShareThatFits(parentFrame, *rt));
    }
    return fit;
}

Frame FitToScreen(Frame child, const GameObject& object, const Frame& parent,
                  const RectTransform* rt) {
    if (!Fits(rt) || !object.parent() || !CoversScreen(parent)) return child;
    const float fit = ShareForAll(*object.parent(), parent);
    if (fit >= 1.0f) return child;
    const glm::vec2 anchor = AnchorPoint(parent, *rt);
    child.scale *= fit;
    child.offset = anchor + fit * (child.offset - anchor);
    return child;
}

Frame FrameOf(const GameObject& object) {
    // A canvas at the top covers the whole screen, whatever its own settings say.
    if (object.GetComponent<Canvas>() && !HasCanvasAbove(object)) return ScreenFrame();
    const Frame parent = object.parent() ? FrameOf(*object.parent()) : ScreenFrame();
    const auto* rt = object.GetComponent<RectTransform>();
    // A plain object fills its parent (scaled about its centre, like a stretched rect).
    return FitToScreen(ChildFrame(parent, rt, object), object, parent, rt);
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::Place(glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::WorldRect() const {
    return FrameOf(gameObject()).ScreenRect();
}

Rect WorldRectOf(const GameObject& object) {
    return FrameOf(object).ScreenRect();
}

Rect ScreenArea() {
    return gScreenArea;
}

void SetScreenArea(const Rect& area) {
    gScreenArea = area.Empty() ? Rect{{0.0f, 0.0f}, kReferenceResolution} : area;
}

void PinToNearestEdges(GameObject& object, bool stretchFullWidth) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    glm::vec2 anchor{0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        const float third = kReferenceResolution[axis] / 6.0f;  // half of the middle third
        const float at = rect->anchoredPosition[axis];
        if (at < -third) anchor[axis] = 0.0f;
        if (at > third) anchor[axis] = 1.0f;
    }
    PinTo(object, anchor, stretchFullWidth);
}

void PinTo(GameObject& object, glm::vec2 anchor, bool stretchFullWidth) {
    auto* rect = object.GetComponent<RectTransform>();
    // Only what sits around the centre: stretched panels already follow the screen.
    if (!rect || rect->anchorMin != glm::vec2(0.5f) || rect->anchorMax != glm::vec2(0.5f)) return;
    const glm::vec2 shift = (anchor - glm::vec2(0.5f)) * kReferenceResolution;
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition -= shift;
    if (stretchFullWidth && rect->sizeDelta.x >= kReferenceResolution.x - 1.0f) {
        rect->anchorMin.x = 0.0f;
        rect->anchorMax.x = 1.0f;
        rect->anchoredPosition.x = 0.0f;
        rect->sizeDelta.x -= kReferenceResolution.x;
    }
    for (Tween* tween : object.GetComponents<Tween>()) {
        if (tween->property != TweenProperty::AnchoredPosition) continue;
        tween->from -= glm::vec3(shift, 0.0f);
        tween->to -= glm::vec3(shift, 0.0f);
    }
}

void PinChildrenToNearestEdges(GameObject& parent, bool stretchFullWidth) {
    for (const auto& child : parent.children()) PinToNearestEdges(*child, stretchFullWidth);
}

}  // namespace engine::ui
