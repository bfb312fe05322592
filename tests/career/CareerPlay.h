#pragma once
// The real "MainGameCareer" of one career level, past its opening cutscene, with result
// screens that only count their loads: the fixture of the tests about the play and its HUD.
#include <gtest/gtest.h>

#include "career/CareerOpening.h"
#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/scene/World.h"
#include "support/WorldHarness.h"

namespace career_test {

struct CareerPlay {
    testing_support::WorldHarness h;
    int completeLoads = 0;
    int failLoads = 0;

    explicit CareerPlay(int level) {
        h.RegisterScene("LevelCompleteScene", [this](engine::World&) { ++completeLoads; });
        h.RegisterScene("LevelFailScene", [this](engine::World&) { ++failLoads; });
        h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        h.prefs().SetInt("LevelSelected", level);
        Reload();
    }
    // Loads the play again, as a restart does, and skips its opening.
    void Reload() {
        EXPECT_TRUE(h.LoadScene("MainGameCareer"));
        h.StepFrames(3);
        SkipOpeningCutScene(h);
    }
    // Closes the objective panel and lets its interstitial pass: the HUD takes presses. The
    // task panel opens with the play and closes by itself 5 s later.
    void StartPlaying(float settleSeconds = 8.0f) {
        EXPECT_EQ(h.Press("Canvas/ObjectivePanel/Box/CloseButton"), "");
        CloseInterstitial(h);
        h.StepSeconds(settleSeconds);
    }
    GameManager& gm() { return *GameManager::instance.Get(); }
};

}  // namespace career_test
