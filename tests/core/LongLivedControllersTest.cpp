// Six controllers live for the whole run; every scene that needs them holds copies, and the
// copies remove themselves.
#include <gtest/gtest.h>

#include <string>

#include "menu/SettingsScript.h"
#include "services/AdsInappManager.h"
#include "support/WorldHarness.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpManager.h"
#include "ui/SoundManagerScript.h"

using services::AdsInappManager;
using testing_support::WorldHarness;

namespace {

template <class T>
size_t Count(WorldHarness& h) {
    return h.world().FindObjectsOfType<T>(true).size();
}

}  // namespace

TEST(LongLivedControllers, ReturningToScenesThatHoldCopiesKeepsTheFirstOnes) {
    WorldHarness h;
    ASSERT_TRUE(h.LoadScene("Logo"));
    h.StepFrames(1);
    SoundManagerScript* sound = SoundManagerScript::instance.Get();
    MusicManagerScript* music = MusicManagerScript::instance.Get();
    SettingsScript* settings = SettingsScript::instance.Get();
    PopUpManager* dialog = PopUpManager::instance.Get();
    AdsInappManager* ads = AdsInappManager::instance.Get();
    ASSERT_TRUE(sound && music && settings && dialog && ads);

    // A copy that started would take the sliders' values into "Sound" again.
    h.prefs().SetInt("FirstTime1", 0);
    h.prefs().SetFloat("Sound", 0.3f);
    for (const std::string scene : {"SplashScene", "MainMenu", "MainMenu", "SplashScene"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(h.LoadScene(scene));
        h.StepFrames(1);  // the music copy leaves at the end of its first frame
        EXPECT_EQ(Count<SoundManagerScript>(h), 1u);
        EXPECT_EQ(Count<MusicManagerScript>(h), 1u);
        EXPECT_EQ(Count<SettingsScript>(h), 1u);
        EXPECT_EQ(Count<PopUpManager>(h), 1u);
        EXPECT_EQ(Count<AdsInappManager>(h), 1u);
        EXPECT_EQ(AdsInappManager::instance.Get(), ads);
        EXPECT_EQ(SoundManagerScript::instance.Get(), sound);
        EXPECT_EQ(MusicManagerScript::instance.Get(), music);
        EXPECT_EQ(SettingsScript::instance.Get(), settings);
        EXPECT_EQ(PopUpManager::instance.Get(), dialog);
    }
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("Sound"), 0.3f);
}

TEST(LongLivedControllers, ARunStartedAtAnySceneHasThemAll) {
    for (const std::string scene : {"SplashScene", "MainMenu", "Quit"}) {
        SCOPED_TRACE(scene);
        WorldHarness h;
        ASSERT_TRUE(h.LoadScene(scene));
        h.StepFrames(1);
        EXPECT_TRUE(AdsInappManager::instance);
        if (scene == "Quit") continue;  // it holds the ad manager and its own controller only
        EXPECT_TRUE(SoundManagerScript::instance);
        EXPECT_TRUE(MusicManagerScript::instance);
        EXPECT_TRUE(SettingsScript::instance);
        EXPECT_TRUE(PopUpManager::instance);
        EXPECT_FLOAT_EQ(h.prefs().GetFloat("Sound"), 1.0f);
    }
}
