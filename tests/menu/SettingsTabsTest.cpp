// The settings panel's DISPLAY tab saves what its controls choose, shows what is saved (a bad
// value as its default), and its AUDIO tab uncovers the volume sliders again.
#include <gtest/gtest.h>

#include "menu/MenuWorld.h"
#include "platform/ui/Slider.h"

namespace {

using menu_test::MenuWorld;

const std::string kBox = "Settings/SettingsPanel/SettingPanel/";
const std::string kPage = kBox + "DisplayPage/";

void OpenDisplayTab(MenuWorld& w) {
    w.Press(menu_test::kMenuPanel + "/Row2/Settings");
    w.Wait(1.0f);
    w.Press(kBox + "DisplayTab");
}

TEST(SettingsTabs, DisplayControlsSaveTheirChoices) {
    MenuWorld w;
    w.Enter();
    OpenDisplayTab(w);
    ASSERT_TRUE(w.Active(kPage));
    w.Press(kPage + "Borderless");
    w.Press(kPage + "FrameCapUnlimited");
    w.Press(kPage + "VSync");
    w.Press(kPage + "RunInBackground");
    EXPECT_EQ(w.Pref("DisplayMode"), 2);
    EXPECT_EQ(w.Pref("FrameCap"), 0);
    EXPECT_EQ(w.Pref("VSync"), 0) << "vsync starts on, one press turns it off";
    EXPECT_EQ(w.Pref("RunInBackground"), 1);
    w.Press(kBox + "AudioTab");
    EXPECT_FALSE(w.Active(kPage)) << "the volume sliders are uncovered";
}

TEST(SettingsTabs, TheUiScaleStaysInRangeAndShowsItsValue) {
    MenuWorld w;
    w.Enter({{"UiScale", 300}});  // a bad stored value shows as the default
    OpenDisplayTab(w);
    EXPECT_EQ(w.h.Text(kPage + "UiScaleValue"), "100%");
    auto* slider = w.h.Find(kPage + "UiScale")->GetComponent<engine::ui::Slider>();
    slider->SetValue(125.0f);
    EXPECT_EQ(w.Pref("UiScale"), 125);
    EXPECT_EQ(w.h.Text(kPage + "UiScaleValue"), "125%");
    slider->SetNormalizedValue(1.0f);
    EXPECT_EQ(w.Pref("UiScale"), 150);
}

}  // namespace
