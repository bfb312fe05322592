// The start-up chain from the logo to the menu, the splash's loading panel, the first start
// of the settings, and quitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LoadingScript.h"
#include "core/SplashManager.h"
#include "menu/SettingsScript.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Slider.h"
#include "support/WorldHarness.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpScript.h"

using testing_support::WorldHarness;

namespace {

const std::string kTapToPlay = "SplashCanvas/TapToPlayPanel/TapToPlay";

struct StartupFixture : ::testing::Test {
    WorldHarness h;

    // The limit is 7 s because the logo stays for 6. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    void ReachSplash() {
        ASSERT_TRUE(h.LoadScene("Logo"));
        ASSERT_TRUE(h.StepUntil([&] { return h.SceneName() == "SplashScene"; }, 7.0f));
    }
    // Dereferences what it finds, so call it only while the splash scene is loaded.
    LoadingScript& loading() {
        return *h.Find("SplashCanvas/LoadingPanel")->GetComponent<LoadingScript>();
    }
    float Slider(const std::string& name) {
        return h.Find("Settings/SettingsPanel/SettingPanel/" + name)
            ->GetComponent<engine::ui::Slider>()
            ->value();
    }
};

}  // namespace

// The menu's 10 s run from the first tap. The second tap comes at 4 s, so the next checks fall at
// 9.9 and 10.1 s; had it restarted the wait, the menu would not come before 14 s. The stale
// go_to_mode of 3 must be back at 0 by the time the splash shows.
TEST_F(StartupFixture, LogoForSixSecondsThenTheMenuTenSecondsAfterTheFirstTap) {
    h.prefs().SetInt("go_to_mode", 3);
    ASSERT_TRUE(h.LoadScene("Logo"));
    h.StepSeconds(5.9f);
    EXPECT_EQ(h.SceneName(), "Logo");
    h.StepSeconds(0.2f);
    ASSERT_EQ(h.SceneName(), "SplashScene");
    EXPECT_EQ(h.prefs().GetInt("go_to_mode"), 0);
    EXPECT_TRUE(h.Active("SplashCanvas/TapToPlayPanel"));
    EXPECT_FALSE(h.Active("SplashCanvas/LoadingPanel"));

    h.StepSeconds(3.0f);  // the splash waits for the tap
    ASSERT_EQ(h.Press(kTapToPlay), "");
    EXPECT_FALSE(h.Active("SplashCanvas/TapToPlayPanel"));
    EXPECT_TRUE(h.Active("SplashCanvas/LoadingPanel"));
    h.StepSeconds(4.0f);
    // A second tap (the control is hidden by now, so straight to the operation) waits again.
    ASSERT_TRUE(engine::Registry::Get().Call("SplashManager.TapButton", {}, h.world()).ok);
    h.StepSeconds(5.9f);
    EXPECT_EQ(h.SceneName(), "SplashScene");
    h.StepSeconds(0.2f);
    EXPECT_EQ(h.SceneName(), "MainMenu");
}

// LoadingIndex is one ahead of the tip on show: at 2.1 s it is 2 and the writer holds tips[1].
// After the fourth tip it stays at 4, as the sample at 8.1 s shows.
TEST_F(StartupFixture, FourTipsTwoSecondsApart) {
    ReachSplash();
    ASSERT_EQ(h.Press(kTapToPlay), "");
    h.StepFrames(1);  // the loading panel starts
    const std::vector<std::string> tips = loading().RandomText;
    ASSERT_EQ(tips.size(), 4u);
    struct Sample {
        float at;  // seconds after the panel started
        int loadingIndex;
    };
    float now = 0.0f;
    for (const Sample& s :
         {Sample{0.1f, 1}, Sample{2.1f, 2}, Sample{4.1f, 3}, Sample{6.1f, 4}, Sample{8.1f, 4}}) {
        SCOPED_TRACE(s.at);
        // Sample times count from the panel's start, so only the difference from the previous one
        // is stepped.
        h.StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(loading().LoadingIndex, s.loadingIndex);
        EXPECT_EQ(loading().typewriter.writer, tips[static_cast<size_t>(s.loadingIndex - 1)]);
    }
}

TEST_F(StartupFixture, EachTipIsTypedWholeBeforeTheNextAndTheCounterReachesOneHundred) {
    ReachSplash();
    ASSERT_EQ(h.Press(kTapToPlay), "");
    h.StepFrames(1);  // the loading panel starts
    const std::vector<std::string> tips = loading().RandomText;
    float now = 0.0f;
    // Stops before the last tip, which has no successor to be measured against; the loop below
    // covers that one.
    for (size_t i = 0; i + 1 < tips.size(); ++i) {
        // Gives 1.95, 3.95 and 5.95 s, each 0.05 s before the next tip replaces the text.
        const float justBeforeTheNext = 2.0f * static_cast<float>(i + 1) - 0.05f;
        h.StepSeconds(justBeforeTheNext - now);
        now = justBeforeTheNext;
        EXPECT_EQ(h.Text("SplashCanvas/LoadingPanel/Tip"), tips[i]) << "tip " << i;
    }
    // The counter only counts up, and shows 100% before the menu replaces the splash.
    int last = -1;
    // Declared outside the loop to keep the labels of the last splash frame, since they cannot be
    // read once the menu has replaced the scene.
    std::string shown, tip;
    // The 12 s bound ends the loop if the menu never comes; the scene check after it then fails.
    while (h.SceneName() == "SplashScene" && now < 12.0f) {
        shown = h.Text("SplashCanvas/LoadingPanel/Counter");
        tip = h.Text("SplashCanvas/LoadingPanel/Tip");
        // stoi stops at the percent sign, so "45%" reads as 45.
        const int percent = std::stoi(shown);
        EXPECT_GE(percent, last);
        last = percent;
        h.StepFrames(1);
        now += engine::Time::kFixedStep;
    }
    EXPECT_EQ(shown, "100%");
    EXPECT_EQ(h.SceneName(), "MainMenu");
    EXPECT_EQ(tip, tips[3]);  // the last tip had the time to be typed whole
}

TEST(PercentText, WholePercentWithFractionsDropped) {
    struct Case {
        float fill;
        const char* text;
    };
    // 0.999 must give 99%, not 100%: rounding up would announce the end too early.
    for (const Case& c :
         {Case{0.0f, "0%"}, Case{0.457f, "45%"}, Case{0.999f, "99%"}, Case{1.0f, "100%"}}) {
        EXPECT_EQ(PercentText(c.fill), c.text) << c.fill;
    }
}

// Five tips stop at index 4 with "tip 3" on the label, so "tip 4" is never typed. Two tips stop at
// 2. Without InitialLoading the index stays 0 and the label keeps its text.
TEST(LoadingTips, OnlyTheFirstFourAreTypedAndNoneWithoutInitialLoading) {
    struct Case {
        bool initialLoading;
        int tips;
        int loadingIndex;
        std::string label;
    };
    for (const Case& c :
         {Case{true, 5, 4, "tip 3"}, Case{false, 5, 0, "unchanged"}, Case{true, 2, 2, "tip 1"}}) {
        SCOPED_TRACE(::testing::Message() << c.initialLoading << " " << c.tips);
        testing_support::HarnessOptions options;
        options.registerGameScenes = false;
        options.inMemoryStore = true;
        WorldHarness h(options);
        engine::GameObject* panel = h.world().CreateObject("Loading");
        auto* loading = panel->AddComponent<LoadingScript>();
        loading->InitialLoading = c.initialLoading;
        for (int i = 0; i < c.tips; ++i) loading->RandomText.push_back("tip " + std::to_string(i));
        loading->typewriter.textObject = panel->AddComponent<engine::ui::Text>();
        loading->typewriter.textObject->SetText("unchanged");
        loading->LoadingBar = h.world().CreateObject("Bar")->AddComponent<engine::ui::Image>();
        // Nothing else in this bare setup fills the bar, so the counter must read 30% in all three
        // cases, with or without tips.
        loading->LoadingBar->fillAmount = 0.3f;
        loading->counter = h.world().CreateObject("Counter")->AddComponent<engine::ui::Text>();
        // Far longer than four tips at 2 s each, so an index that ran on would show.
        h.StepSeconds(20.0f);
        EXPECT_EQ(loading->LoadingIndex, c.loadingIndex);
        EXPECT_EQ(loading->typewriter.textObject->text, c.label);
        EXPECT_EQ(loading->counter->text, "30%");
    }
}

// With no saved preferences, the sliders' own values are written to the store and FirstTime1
// becomes 1, which marks later runs as not the first.
TEST_F(StartupFixture, AFreshInstallSavesTheSlidersStartingVolumesAndKeepsTheScreenAwake) {
    ASSERT_TRUE(h.LoadScene("Logo"));
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("Sound"), 1.0f);
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("Music"), 0.7f);
    EXPECT_EQ(h.prefs().GetInt("FirstTime1"), 1);
    EXPECT_TRUE(h.engine().device.keepScreenAwake);
    EXPECT_FLOAT_EQ(MusicManagerScript::instance->audioMgr->volume, 0.7f);
}

TEST_F(StartupFixture, ALaterRunTakesTheSavedVolumes) {
    // Has to be set before Logo loads, because the settings start with that scene. The volumes
    // differ from the starting 1.0 and 0.7, so a run that wrongly took the first-start path would
    // show in the sliders.
    h.prefs().SetInt("FirstTime1", 1);
    h.prefs().SetFloat("Sound", 0.25f);
    h.prefs().SetFloat("Music", 0.4f);
    ASSERT_TRUE(h.LoadScene("Logo"));
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(Slider("SoundSlider"), 0.25f);
    EXPECT_FLOAT_EQ(Slider("MusicSlider"), 0.4f);
    EXPECT_FLOAT_EQ(MusicManagerScript::instance->audioMgr->volume, 0.4f);
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("Sound"), 0.25f);

    // One call must reach three places: the saved preference, the slider and the volume of the
    // effects' audio source.
    SettingsScript::instance->SoundSlider(0.0f);  // silences effects at once
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("Sound"), 0.0f);
    EXPECT_FLOAT_EQ(Slider("SoundSlider"), 0.0f);
    EXPECT_FLOAT_EQ(h.Find("SoundManager")->GetComponent<engine::AudioSource>()->volume, 0.0f);
}
