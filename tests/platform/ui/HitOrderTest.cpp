// Drawing and pressing order: canvases by sort order, tree order inside a canvas.
#include <gtest/gtest.h>

#include "platform/ui/Hit.h"
#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

using engine::GameObject;
using engine::ui::CreateCanvas;
using engine::ui::CreatePanel;
using engine::ui::DrawOrder;
using engine::ui::HitTest;

namespace {

// Builds small canvases in a world and checks in which order objects are drawn and which one takes
// a press at a given point. DrawOrder lists objects back to front, and HitTest returns the
// frontmost one that takes presses, or null. Panels are placed by offsets from the centre, while
// HitTest takes screen points, so {960, 540} is the middle of the 1920x1080 screen. Paths turns
// the pointers into names, so a wrong order shows up readably.
std::vector<std::string> Paths(const std::vector<GameObject*>& objects) {
    std::vector<std::string> paths;
    for (const GameObject* o : objects) paths.push_back(o->Path());
    return paths;
}

}  // namespace

TEST(HitOrder, HigherCanvasCoversLowerWhateverTheTreeOrder) {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameObject* top = CreateCanvas(h.world(), "Top", 10);
    CreatePanel(top, "Dim", {0, 0}, {400, 400});
    GameObject* bottom = CreateCanvas(h.world(), "Bottom", 0);
    // A size of zero fills the parent, so Back covers the whole screen.
    CreatePanel(bottom, "Back", {0, 0}, {0, 0});
    // Also full size and later than Back, so it would win every press on this canvas if inactive
    // objects counted.
    GameObject* hidden = CreatePanel(bottom, "Hidden", {0, 0}, {0, 0});
    hidden->SetActive(false);
    CreateCanvas(h.world(), "Same", 0);  // a tie with Bottom keeps tree order

    EXPECT_EQ(Paths(DrawOrder(h.world())),
              (std::vector<std::string>{"Bottom", "Bottom/Back", "Same", "Top", "Top/Dim"}));
    EXPECT_EQ(HitTest(h.world(), {960, 540}), top->Find("Dim"));
    // Dim spans only 760..1160 by 340..740, so this corner falls through to the canvas below.
    EXPECT_EQ(HitTest(h.world(), {10, 10}), bottom->Find("Back"));

    // Moves Top behind Bottom (-1 against 0). The next query sees it with no frame stepped in
    // between.
    top->GetComponent<engine::ui::Canvas>()->sortOrder = -1;
    EXPECT_EQ(HitTest(h.world(), {960, 540}), bottom->Find("Back"));
}

TEST(HitOrder, LaterSiblingCoversEarlierAndOnlyPressTakersCount) {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameObject* canvas = CreateCanvas(h.world(), "UI");
    GameObject* first = CreatePanel(canvas, "First", {0, 0}, {300, 300});
    // First spans x 810..1110 and Second 910..1210: the centre lies in both, 820 only in First.
    GameObject* second = CreatePanel(canvas, "Second", {100, 0}, {300, 300});
    engine::ui::CreateText(canvas, "Label", "hello", {0, 0}, {600, 100});  // takes no presses

    EXPECT_EQ(HitTest(h.world(), {960, 540}), second);
    EXPECT_EQ(HitTest(h.world(), {820, 540}), first);
    EXPECT_EQ(HitTest(h.world(), {1300, 900}), nullptr);  // nothing there, not even the canvas

    second->GetComponent<engine::ui::Image>()->raycastTarget = false;
    EXPECT_EQ(HitTest(h.world(), {960, 540}), first);
    // Switched back on, so that only the group added next can let the press through.
    second->GetComponent<engine::ui::Image>()->raycastTarget = true;
    second->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(HitTest(h.world(), {960, 540}), first);
    canvas->SetActive(false);
    EXPECT_EQ(HitTest(h.world(), {960, 540}), nullptr);
    EXPECT_TRUE(DrawOrder(h.world()).empty());
}

TEST(HitOrder, NestedCanvasDrawsAsItsOwnCanvas) {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameObject* outer = CreateCanvas(h.world(), "Outer", 5);
    GameObject* inner = h.world().CreateObject("Inner", outer);
    inner->AddComponent<engine::ui::RectTransform>()->Stretch();
    // Inner's 1 is below Outer's 5, so the child canvas and its panel are drawn before their own
    // parent.
    inner->AddComponent<engine::ui::Canvas>()->sortOrder = 1;
    CreatePanel(inner, "Panel", {0, 0}, {100, 100});
    CreatePanel(outer, "Cover", {0, 0}, {100, 100});
    EXPECT_EQ(
        Paths(DrawOrder(h.world())),
        (std::vector<std::string>{"Outer/Inner", "Outer/Inner/Panel", "Outer", "Outer/Cover"}));
}
