// The settings panel's CONTROLS tab rebinds by a press on a binding and then the new key,
// refuses a key another action or the menus hold with a message, saves at once so a second
// run plays the same keys, and a broken saved binding plays its default with a log line.
#include <gtest/gtest.h>

#include "menu/MenuWorld.h"
#include "platform/ui/Slider.h"
#include "platform/window/SentKeys.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using menu_test::MenuWorld;

const std::string kBox = "Settings/SettingsPanel/SettingPanel/";
const std::string kPage = kBox + "ControlsPage/";
const std::string kRows = kPage + "Keys1/";

void OpenControlsTab(MenuWorld& w) {
    w.Press(menu_test::kMenuPanel + "/Row2/Settings");
    w.Wait(1.0f);
    w.Press(kBox + "ControlsTab");
}

// Presses the binding's button, then the key, as a player would.
void Rebind(MenuWorld& w, const std::string& button, const std::string& key) {
    w.Press(kRows + button);
    engine::SendKey(w.h.engine(), key, true);
    engine::SendKey(w.h.engine(), key, false);
    w.h.StepFrames(1);
}

engine::InputBindings& Bindings(MenuWorld& w) {
    return w.h.engine().input.bindings;
}

TEST(ControlsTab, ARebindIsSavedAndAKeyHeldElsewhereIsRefusedWithAMessage) {
    MenuWorld w;
    w.Enter();
    OpenControlsTab(w);
    ASSERT_TRUE(w.Active(kPage));
    EXPECT_EQ(w.h.Text(kRows + "strikeKey"), "F");
    EXPECT_EQ(w.h.Text(kRows + "strikePad"), "X");
    Rebind(w, "strikeKey", "k");
    EXPECT_EQ(Bindings(w).KeyOf("strike"), "k");
    EXPECT_EQ(w.h.prefs().GetString("KeyBinding.strike"), "k");
    EXPECT_EQ(w.h.Text(kRows + "strikeKey"), "K");
    EXPECT_EQ(w.h.Text(kPage + "Message"), "STRIKE: K");

    struct Refusal {
        const char* button;
        const char* key;
        const char* message;
    };
    for (const Refusal& r :
         {Refusal{"jumpKey", "k", "K IS ALREADY BOUND TO STRIKE"},
          Refusal{"jumpKey", "return", "ENTER IS KEPT FOR THE MENUS"},
          Refusal{"strikeKey", "escape", "ESC IS ALREADY BOUND TO PAUSE / BACK"}}) {
        Rebind(w, r.button, r.key);
        EXPECT_EQ(w.h.Text(kPage + "Message"), r.message) << r.key;
    }
    EXPECT_EQ(Bindings(w).KeyOf("jump"), "space");
    EXPECT_EQ(Bindings(w).KeyOf("strike"), "k");
    EXPECT_TRUE(w.Active(kPage)) << "the Esc heard by the rebind did not close the panel";

    // A pad button: another action's is refused, a free one is taken.
    w.Press(kRows + "strikePad");
    Bindings(w).Offer("y", true);
    w.h.StepFrames(1);
    EXPECT_EQ(w.h.Text(kPage + "Message"), "Y IS ALREADY BOUND TO AUTO-ATTACK");
    w.Press(kRows + "strikePad");
    Bindings(w).Offer("righttrigger", true);
    w.h.StepFrames(1);
    EXPECT_EQ(Bindings(w).PadOf("strike"), "righttrigger");
    EXPECT_EQ(w.h.prefs().GetString("GamepadBinding.strike"), "righttrigger");

    w.Press(kPage + "ResetToDefaults");
    EXPECT_EQ(Bindings(w).KeyOf("strike"), "f");
    EXPECT_EQ(Bindings(w).PadOf("strike"), "x");
    EXPECT_EQ(w.h.prefs().GetString("KeyBinding.strike"), "f");
}

TEST(ControlsTab, ClosingThePanelWhileItListensLetsTheNextKeyPlay) {
    MenuWorld w;
    w.Enter();
    OpenControlsTab(w);
    w.Press(kRows + "strikeKey");
    ASSERT_TRUE(Bindings(w).listening());
    w.Press(kBox + "AudioTab");
    EXPECT_FALSE(Bindings(w).listening());
}

TEST(ControlsTab, BindingsAndCameraSettingsSurviveARestart) {
    test::TempDir dir;
    {
        MenuWorld w({.dataDir = dir.Path()});
        w.Enter();
        OpenControlsTab(w);
        Rebind(w, "strikeKey", "k");
        w.h.Find(kPage + "Sensitivity")->GetComponent<engine::ui::Slider>()->SetValue(45.0f);
        ASSERT_EQ(w.h.Press(kPage + "InvertY"), "");
        w.h.Shutdown();
    }
    MenuWorld w({.dataDir = dir.Path()});
    w.Enter();
    EXPECT_EQ(Bindings(w).KeyOf("strike"), "k");
    EXPECT_EQ(Bindings(w).ActionOfKey("f"), "");
    EXPECT_FLOAT_EQ(w.h.prefs().GetFloat("Sensitivity"), 45.0f);
    EXPECT_EQ(w.Pref("InvertY"), 1);
    OpenControlsTab(w);
    EXPECT_EQ(w.h.Text(kRows + "strikeKey"), "K");
    EXPECT_EQ(w.h.Text(kPage + "SensitivityValue"), "45");
}

// Each broken binding plays its default with one log line; a swap the player made plays.
TEST(ControlsTab, BrokenSavedBindingsPlayTheirDefaults) {
    test::TempDir dir;
    {
        testing_support::WorldHarness h({.dataDir = dir.Path()});
        auto& prefs = h.prefs();
        prefs.SetString("KeyBinding.strike", "z");  // swapped with the first special move
        prefs.SetString("KeyBinding.move1", "f");
        prefs.SetString("KeyBinding.jump", "nokey");
        prefs.SetInt("KeyBinding.sprint", 5);
        prefs.SetString("KeyBinding.autoattack", "z");  // the strike's already
        prefs.SetString("KeyBinding.guide", "up");      // the menus'
        prefs.SetString("GamepadBinding.strike", "a");  // the jump's default
        prefs.Save();
        h.Shutdown();
    }
    test::LogCapture log;
    MenuWorld w({.dataDir = dir.Path()});
    const engine::InputBindings& b = Bindings(w);
    struct Case {
        const char* action;
        const char* key;
    };
    for (const Case& c :
         {Case{"strike", "z"}, Case{"move1", "f"}, Case{"jump", "space"},
          Case{"sprint", "left shift"}, Case{"autoattack", "q"}, Case{"guide", "g"}})
        EXPECT_EQ(b.KeyOf(c.action), c.key) << c.action;
    EXPECT_EQ(b.PadOf("strike"), "x");
    EXPECT_EQ(b.PadOf("jump"), "a");
    int reports = 0;
    for (const auto& line : log.Problems())
        if (line.text.rfind("controls: ", 0) == 0) ++reports;
    EXPECT_EQ(reports, 5);
    w.Enter();  // a later scene reads nothing again
    int after = 0;
    for (const auto& line : log.Problems())
        if (line.text.rfind("controls: ", 0) == 0) ++after;
    EXPECT_EQ(after, 5);
}

}  // namespace
