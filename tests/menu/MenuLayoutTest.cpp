// The menu's panels, the settings panel's tabs and the dialogs in a tall window (a phone held
// upright): every button stands inside the window, none on another or under the balance or an
// advertisement, and they are larger than in a wide window, at 9:16 and at 3:4; back in a wide
// window the wide design is exactly what it was.
#include <gtest/gtest.h>

#include <functional>

#include "menu/MenuWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/PopUpManager.h"
#include "ui/PopUpScript.h"

using namespace menu_test;

namespace {

namespace ui = engine::ui;

// The areas are in design units. The tall shapes keep the width of 1920 and add the same height
// above and below: 1166.7 each way gives 3413.4, which is 9:16, and 740 each way gives 2560, which
// is 3:4.
const ui::Rect kWide{{0.0f, 0.0f}, {1920.0f, 1080.0f}};
const ui::Rect kTall{{0.0f, -1166.7f}, {1920.0f, 2246.7f}};  // 9:16
const ui::Rect kThreeByFour{{0.0f, -740.0f}, {1920.0f, 1820.0f}};
const std::string kSettingsBox = "Settings/SettingsPanel/SettingPanel";

// Holds copies of the path and the rectangle, so places measured in the wide window can still be
// compared after the layout has moved the buttons.
struct Placed {
    std::string path;
    ui::Rect rect;
};

// Searching backwards from position 0 can match only at the very start, so this is a plain prefix
// test on the path. The root object itself counts as well.
bool Under(const engine::GameObject& object, const std::string& root) {
    return object.Path().rfind(root, 0) == 0;
}

// The buttons a finger could press now under `root`, with where they stand.
std::vector<Placed> Buttons(MenuWorld& w, const std::string& root) {
    std::vector<Placed> placed;
    for (auto* button : w.h.world().FindObjectsOfType<ui::Button>())
        if (Under(button->gameObject(), root))
            placed.push_back({button->gameObject().Path(), ui::WorldRectOf(button->gameObject())});
    return placed;
}

// Two rectangles overlap when they do so on both axes, by more than one unit. If one ends at 100
// and the other starts at 99.5, then 99.5 + 1 is not below 100 and they count as meeting; a start
// at 98 counts as overlap.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    constexpr float kTouch = 1.0f;  // edges that meet are no overlap
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

// Edges may coincide, so a button flush with the window's border is still inside.
bool Inside(const ui::Rect& inner, const ui::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

float MeanHeight(const std::vector<Placed>& buttons) {
    float sum = 0.0f;
    for (const Placed& b : buttons) sum += b.rect.size().y;
    // An empty list gives 0 and avoids a division by zero.
    return buttons.empty() ? 0.0f : sum / buttons.size();
}

// Sets the area, lets the layout see it for two frames, then waits out the movements. Measuring
// sooner would catch buttons on their way.
void Shape(MenuWorld& w, const ui::Rect& area) {
    ui::SetScreenArea(area);
    w.h.StepFrames(2);
    w.Wait(1.0f);  // pop-ins and slide-ins end where the shape puts them
}

// Starts from the main panel and waits for the settings to open before the tab is pressed.
void OpenSettingsTab(MenuWorld& w, const std::string& tab) {
    w.Press(kMenuPanel + "/Row2/Settings");
    w.Wait(1.0f);
    w.Press(kSettingsBox + "/" + tab);
}

}  // namespace

TEST(MenuLayout, EveryPanelFillsATallWindowAndComesBackWide) {
    struct Panel {
        const char* name;
        std::string root;
        std::function<void(MenuWorld&)> open;
    };
    const Panel panels[] = {
        {"main", kMenuPanel, [](MenuWorld&) {}},
        {"mode", kModePanel, [](MenuWorld& w) { w.OpenMode(); }},
        {"career levels", kLevelPanel,
         [](MenuWorld& w) {
             w.OpenLevels(0);
             w.Press(kLevelPanel + "/Grid/Level2");  // NEXT shows
         }},
        {"maze levels", kMazePanel, [](MenuWorld& w) { w.OpenLevels(1); }},
        {"lions", kLionPanel, [](MenuWorld& w) { w.OpenLions(); }},
        {"shop", kShop,
         [](MenuWorld& w) {
             w.Press(kMenuPanel + "/Row1/Shop");
             // A failed assertion leaves just this function and not the test, so the count of
             // buttons further down is what stops a run in which the shop did not open.
             ASSERT_TRUE(w.WaitFor(kShop, 5.0f));
         }},
        {"settings", kSettingsBox, [](MenuWorld& w) { w.Press(kMenuPanel + "/Row2/Settings"); }},
        {"settings display", kSettingsBox, [](MenuWorld& w) { OpenSettingsTab(w, "DisplayTab"); }},
        {"settings controls", kSettingsBox,
         [](MenuWorld& w) { OpenSettingsTab(w, "ControlsTab"); }},
        {"settings accessibility", kSettingsBox,
         [](MenuWorld& w) { OpenSettingsTab(w, "AccessibilityTab"); }},
        {"dialog", "PopUpManager/Dialog",
         [](MenuWorld&) { PopUpManager::instance->showRatingPopup(); }},
        {"reward pop-up", kPopUp, [](MenuWorld&) { PopUpScript::instance->WatchAd_To_Unlock(); }},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        MenuWorld w;
        w.Enter({{"LevelUnlocked", 4}, {"Coins", 1500}, {"showpopup", 1}, {"showpop", 1}});
        panel.open(w);
        w.Wait(1.0f);
        const std::vector<Placed> wide = Buttons(w, panel.root);
        // Without a button the loops below would have nothing to check and the panel would pass
        // unseen.
        ASSERT_GE(wide.size(), 1u);

        struct TallShape {
            ui::Rect area;
            float growth;  // at least, for the buttons' mean height
        };
        // In the 3:4 window the buttons need only be taller on average than in the wide one; at
        // 9:16 they must be more than 1.3 times as tall, so a mean of 100 must grow beyond 130.
        for (const auto& [area, growth] : {TallShape{kThreeByFour, 1.0f}, TallShape{kTall, 1.3f}}) {
            SCOPED_TRACE(area.size().y);
            Shape(w, area);
            const std::vector<Placed> tall = Buttons(w, panel.root);
            // The same number of buttons must stay available, so a layout cannot gain room by
            // dropping one.
            ASSERT_EQ(tall.size(), wide.size());
            // Measured again in each shape, since the advertisements and the balance may stand
            // elsewhere in a tall window.
            std::vector<Placed> obstacles = Buttons(w, "AdViews");
            obstacles.push_back({"balance", ui::WorldRectOf(*w.h.Find(kCanvas + "Coins"))});
            for (size_t i = 0; i < tall.size(); ++i) {
                EXPECT_TRUE(Inside(tall[i].rect, area)) << tall[i].path << " leaves the window";
                // Starts after i, so each pair is compared once and no button with itself.
                for (size_t j = i + 1; j < tall.size(); ++j)
                    EXPECT_FALSE(Overlap(tall[i].rect, tall[j].rect))
                        << tall[i].path << " lies on " << tall[j].path;
                for (const Placed& o : obstacles)
                    EXPECT_FALSE(Overlap(tall[i].rect, o.rect))
                        << tall[i].path << " under " << o.path;
            }
            EXPECT_GT(MeanHeight(tall), growth * MeanHeight(wide)) << "the buttons should grow";
        }

        Shape(w, kWide);
        const std::vector<Placed> back = Buttons(w, panel.root);
        ASSERT_EQ(back.size(), wide.size());
        for (size_t i = 0; i < back.size(); ++i) {
            // Pairs the buttons by position in the two lists, which relies on both being gathered
            // in the same order. Half a unit is allowed for rounding.
            EXPECT_NEAR(back[i].rect.min.x, wide[i].rect.min.x, 0.5f) << back[i].path;
            EXPECT_NEAR(back[i].rect.min.y, wide[i].rect.min.y, 0.5f) << back[i].path;
            EXPECT_NEAR(back[i].rect.size().y, wide[i].rect.size().y, 0.5f) << back[i].path;
        }
        // Puts the screen area back, so the next panel is opened and first measured without this
        // one's shape.
        ui::SetScreenArea({});
    }
}
