// Where rectangles land: anchors, pivots, stretching and scale through the parents.
#include <gtest/gtest.h>

#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

using engine::GameObject;
using engine::ui::Rect;
using engine::ui::RectTransform;
using engine::ui::WorldRectOf;

namespace {

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

struct Layout {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameObject* canvas = engine::ui::CreateCanvas(h.world(), "UI");
    // 200x100 centred 100 right and 50 up of the screen centre.
    GameObject* panel = engine::ui::CreatePanel(canvas, "Panel", {100, 50}, {200, 100});
};

}  // namespace

TEST(RectLayout, CanvasCoversTheScreenAndPlacesRelativeToTheCentre) {
    Layout l;
    // The canvas's own RectTransform settings do not move a top-level canvas.
    l.canvas->GetComponent<RectTransform>()->anchoredPosition = {500, 500};
    ExpectRect(WorldRectOf(*l.canvas), {0, 0}, {1920, 1080});
    ExpectRect(WorldRectOf(*l.panel), {960, 540}, {1160, 640});
    GameObject* full = engine::ui::CreatePanel(l.panel, "Full", {0, 0}, {0, 0});
    ExpectRect(WorldRectOf(*full), {960, 540}, {1160, 640});
    GameObject* plain = l.h.world().CreateObject("Plain", l.panel);
    ExpectRect(WorldRectOf(*plain), {960, 540}, {1160, 640});
}

TEST(RectLayout, AnchorsPivotAndOffsets) {
    Layout l;
    // A bar along the bottom of the panel, 10 in from each side, 40 high, lifted by 10.
    GameObject* bar = l.h.world().CreateObject("Bar", l.panel);
    auto* rt = bar->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {-20, 40};
    rt->anchoredPosition = {0, 10};
    ExpectRect(rt->WorldRect(), {970, 550}, {1150, 590});

    // Top-right corner anchor with the pivot in the corner.
    rt->Place({-5, -5}, {30, 20}, {1, 1});
    rt->pivot = {1, 1};
    ExpectRect(rt->WorldRect(), {1125, 615}, {1155, 635});
}

TEST(RectLayout, ScaleIsAboutThePivotAndBuildsUpThroughParents) {
    Layout l;
    l.panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(WorldRectOf(*l.panel), {1010, 565}, {1110, 615});

    GameObject* child = engine::ui::CreatePanel(l.panel, "Child", {20, 0}, {40, 20});
    // The offset shrinks with the parent: 20 becomes 10.
    ExpectRect(WorldRectOf(*child), {1060, 585}, {1080, 595});
    child->transform().SetLocalScale({2, 2, 1});
    ExpectRect(WorldRectOf(*child), {1050, 580}, {1090, 600});

    // A corner pivot keeps that corner in place.
    auto* rt = l.panel->GetComponent<RectTransform>();
    rt->pivot = {0, 0};
    rt->anchoredPosition = {0, 0};
    ExpectRect(WorldRectOf(*l.panel), {960, 540}, {1060, 590});

    l.panel->transform().SetLocalScale({0, 0, 1});  // scaled out: an empty rect at the pivot
    ExpectRect(WorldRectOf(*child), {960, 540}, {960, 540});
}
