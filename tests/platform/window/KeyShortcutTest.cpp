// Keys press the buttons bound to them through the UI's own press; Esc presses the topmost
// reachable back button; a bound button under an open panel is not pressed through it.
#include <gtest/gtest.h>

#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"
#include "support/WorldHarness.h"

namespace {

namespace ui = engine::ui;

// The fixture lays a HUD with a strike and a pause button under a full-screen pop-up that starts
// hidden, and counts presses through the buttons' own click listeners. The tests show or hide the
// pop-up, or change a button, then call the shortcut functions and check both the object returned
// and the counters.
class KeyShortcutTest : public ::testing::Test {
  protected:
    KeyShortcutTest() {
        engine::World& world = harness.world();
        engine::GameObject* hud = ui::CreateCanvas(world, "Hud");
        strike = ui::CreateButton(hud, "Strike", "F", {700, -350}, {200, 200});
        strike->gameObject().AddComponent<engine::KeyShortcut>()->key = "f";
        strike->onClick.AddListener([this] { ++strikes; });
        pause = ui::CreateButton(hud, "Pause", "II", {800, 450}, {100, 100});
        pause->gameObject().AddComponent<engine::BackButton>();
        pause->onClick.AddListener([this] { ++pauses; });
        // The order of 5 puts this canvas above the HUD.
        popup = ui::CreateCanvas(world, "Popup", 5);
        ui::CreatePanel(popup, "Panel", {0, 0}, {0, 0});  // full screen: covers the HUD
        ui::Button* close = ui::CreateButton(popup, "Close", "X", {0, 0}, {100, 100});
        close->gameObject().AddComponent<engine::BackButton>();
        // Closing hides the pop-up itself, so the tests read its active state instead of a
        // counter.
        close->onClick.AddListener([this] { popup->SetActive(false); });
        popup->SetActive(false);
        harness.StepFrames(1);
    }

    testing_support::WorldHarness harness{testing_support::EngineOnly()};
    ui::Button* strike = nullptr;
    ui::Button* pause = nullptr;
    engine::GameObject* popup = nullptr;
    int strikes = 0, pauses = 0;
};

TEST_F(KeyShortcutTest, AKeyPressesItsButtonOnlyWhenAFingerCouldReachIt) {
    EXPECT_EQ(engine::PressKeyShortcut(harness.world(), "f"), &strike->gameObject());
    EXPECT_EQ(engine::PressKeyShortcut(harness.world(), "g"), nullptr);
    strike->interactable = false;
    EXPECT_EQ(engine::PressKeyShortcut(harness.world(), "f"), nullptr);
    // Restored so that the next refusal can only come from the pop-up.
    strike->interactable = true;
    popup->SetActive(true);
    EXPECT_EQ(engine::PressKeyShortcut(harness.world(), "f"), nullptr) << "covered by the pop-up";
    // Of the three "f" presses only the first reached the button; the refused ones did not fire
    // its listener.
    EXPECT_EQ(strikes, 1);
}

TEST_F(KeyShortcutTest, EscapePressesTheTopmostBackButton) {
    popup->SetActive(true);
    EXPECT_NE(engine::PressBackButton(harness.world()), nullptr);
    EXPECT_FALSE(popup->activeSelf()) << "the pop-up's close, not the pause under it";
    EXPECT_EQ(pauses, 0);
    // The first press has already hidden the pop-up, so the pause button is reachable without a
    // frame in between.
    EXPECT_EQ(engine::PressBackButton(harness.world()), &pause->gameObject());
    EXPECT_EQ(pauses, 1);
}

TEST_F(KeyShortcutTest, AClickOnTheWorldPressesTheWorldClickButton) {
    EXPECT_EQ(engine::PressWorldClickShortcut(harness.world()), nullptr) << "none bound yet";
    // The flag sits on the shortcut that already holds "f" and is off until set, so a key binding
    // alone does not answer world clicks.
    strike->gameObject().GetComponent<engine::KeyShortcut>()->worldClick = true;
    EXPECT_EQ(engine::PressWorldClickShortcut(harness.world()), &strike->gameObject());
    EXPECT_EQ(strikes, 1);
}

}  // namespace
