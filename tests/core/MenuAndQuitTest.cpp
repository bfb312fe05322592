// The stand-in menu: its start, a career level's button, and quitting through "Quit".
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/Loading.h"
#include "support/WorldHarness.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpScript.h"

using testing_support::WorldHarness;

TEST(MainMenuPlaceholder, StartsTheSongOwnsTheFirstLionAndHoldsAPopUp) {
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

TEST(MainMenuPlaceholder, ALevelButtonSavesTheChoiceAndLoadsTheCareerScene) {
    WorldHarness h;
    h.RegisterScene("MainGameCareer", [](engine::World&) {});
    ASSERT_TRUE(h.LoadScene("MainMenu"));
    h.prefs().SetInt("CurrentMode", game_mode::kFreeRoamMode);
    ASSERT_EQ(h.Press("MainMenuCanvas/CareerLevels/Level6"), "");
    h.StepFrames(1);
    EXPECT_EQ(h.prefs().GetInt("CurrentMode"), game_mode::kCareerMode);
    EXPECT_EQ(h.prefs().GetInt("LevelSelected"), 5);
    EXPECT_EQ(h.SceneName(), "MainGameCareer");
}

TEST(MainMenuPlaceholder, QuitLoadsTheQuitSceneWhichEndsTheGame) {
    WorldHarness h;
    ASSERT_TRUE(h.LoadScene("MainMenu"));
    ASSERT_EQ(h.Press("MainMenuCanvas/Quit"), "");
    h.StepFrames(2);
    EXPECT_EQ(h.SceneName(), "Quit");
    EXPECT_TRUE(h.engine().QuitRequested());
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
