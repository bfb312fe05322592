// The settings panel's DISPLAY tab saves what its controls choose, shows what is saved (a bad
// value as its default), and its AUDIO tab uncovers the volume sliders again.
#include <gtest/gtest.h>

#include "menu/MenuWorld.h"
#include "platform/ui/Slider.h"

namespace {

using menu_test::MenuWorld;

// Both prefixes end in a slash, so a control's name can be added directly.
const std::string kBox = "Settings/SettingsPanel/SettingPanel/";
// Built from kBox at start-up, so it has to stay below it.
const std::string kPage = kBox + "DisplayPage/";

// Needs the menu already entered. The wait lets the settings panel come in before its tab is
// pressed.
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
    // An unlimited frame rate is saved as 0.
    EXPECT_EQ(w.Pref("FrameCap"), 0);
    EXPECT_EQ(w.Pref("VSync"), 0) << "vsync starts on, one press turns it off";
    EXPECT_EQ(w.Pref("RunInBackground"), 1);
    w.Press(kPage + "QualityMedium");
    EXPECT_EQ(w.Pref("GraphicsQuality"), 1);
    // Headless the sizes are the common three; the arrows go round them.
    EXPECT_EQ(w.h.Text(kPage + "ResolutionValue"), "1280x720");
    w.Press(kPage + "ResolutionNext");
    EXPECT_EQ(w.h.prefs().GetString("Resolution"), "1600x900");
    // Two steps back from 1600x900: the first gives 1280x720, the second goes round the start of
    // the list to 1920x1080.
    w.Press(kPage + "ResolutionPrev");
    w.Press(kPage + "ResolutionPrev");
    EXPECT_EQ(w.h.prefs().GetString("Resolution"), "1920x1080");
    EXPECT_EQ(w.h.Text(kPage + "ResolutionValue"), "1920x1080");
    w.Press(kBox + "AudioTab");
    EXPECT_FALSE(w.Active(kPage)) << "the volume sliders are uncovered";
}

TEST(SettingsTabs, AccessibilityControlsSaveTheirKeysAndShowWhatIsInUse) {
    const std::string page = kBox + "AccessibilityPage/";
    MenuWorld w;
    // Screen shake is saved as on, so that its one press below must give 0, while the other three
    // switches have no saved value and go to 1.
    w.Enter({{"TextSize", 400}, {"ScreenShake", 1}});
    w.Press(menu_test::kMenuPanel + "/Row2/Settings");
    w.Wait(1.0f);
    w.Press(kBox + "AccessibilityTab");
    ASSERT_TRUE(w.Active(page));
    EXPECT_FALSE(w.Active(kPage)) << "one page at a time";
    EXPECT_EQ(w.h.Text(page + "TextSizeValue"), "150%") << "too large a size is clamped";
    w.Press(page + "ColourBlindMarkers");
    w.Press(page + "Captions");
    w.Press(page + "ScreenShake");
    w.Press(page + "SprintToggle");
    // Sets the slider's value in place of a drag; the key and the label must both follow.
    w.h.Find(page + "TextSize")->GetComponent<engine::ui::Slider>()->SetValue(120.0f);
    EXPECT_EQ(w.Pref("ColourBlindMarkers"), 1);
    EXPECT_EQ(w.Pref("Captions"), 1);
    EXPECT_EQ(w.Pref("ScreenShake"), 0);
    EXPECT_EQ(w.Pref("SprintMode"), 1);
    EXPECT_EQ(w.Pref("TextSize"), 120);
    EXPECT_EQ(w.h.Text(page + "TextSizeValue"), "120%");
}

TEST(SettingsTabs, TheUiScaleStaysInRangeAndShowsItsValue) {
    MenuWorld w;
    // Unlike the text size, which is clamped to its limit, a scale out of range falls back to 100.
    w.Enter({{"UiScale", 300}});  // a bad stored value shows as the default
    OpenDisplayTab(w);
    EXPECT_EQ(w.h.Text(kPage + "UiScaleValue"), "100%");
    auto* slider = w.h.Find(kPage + "UiScale")->GetComponent<engine::ui::Slider>();
    slider->SetValue(125.0f);
    EXPECT_EQ(w.Pref("UiScale"), 125);
    EXPECT_EQ(w.h.Text(kPage + "UiScaleValue"), "125%");
    // The far right end of the slider, which shows that 150 is its largest value.
    slider->SetNormalizedValue(1.0f);
    EXPECT_EQ(w.Pref("UiScale"), 150);
}

}  // namespace
