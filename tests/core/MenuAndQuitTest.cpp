// The menu scene's start: the song, the first lion, its pop-up; and the old loading screen.
#include <gtest/gtest.h>

#include "core/Loading.h"
#include "support/WorldHarness.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpScript.h"

using testing_support::WorldHarness;

TEST(MainMenuScene, StartsTheSongOwnsTheFirstLionAndHoldsAPopUp) {
    WorldHarness h;
    ASSERT_TRUE(h.LoadScene("MainMenu"));
    h.StepFrames(1);
    EXPECT_EQ(h.prefs().GetInt("lion0"), 1001);
    engine::AudioSource& song = *MusicManagerScript::instance->audioMgr;
    EXPECT_TRUE(song.isPlaying());
    EXPECT_EQ(song.clip, MusicManagerScript::instance->songs[0]);
    EXPECT_TRUE(PopUpScript::instance);

    h.StepSeconds(2.0f);
    ASSERT_TRUE(h.LoadScene("MainMenu"));  // back to the menu: the song starts over
    h.StepFrames(1);
    EXPECT_LT(song.time(), 0.1f);
}

TEST(Loading, LoadsMenuAfterSixAndFourSeconds) {
    WorldHarness h;
    h.RegisterScene("Menu", [](engine::World&) {});
    h.RegisterScene("LoadingScreen",
                    [](engine::World& w) { w.CreateObject("Loading")->AddComponent<Loading>(); });
    ASSERT_TRUE(h.LoadScene("LoadingScreen"));
    h.StepSeconds(9.9f);
    EXPECT_EQ(h.SceneName(), "LoadingScreen");
    h.StepSeconds(0.2f);
    EXPECT_EQ(h.SceneName(), "Menu");
}
