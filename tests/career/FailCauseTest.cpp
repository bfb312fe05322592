// A lost play tells the fail screen why, through "LevelFailCause".
#include <gtest/gtest.h>

#include "career/GameManager.h"
#include "career/NewPlayerController.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/scene/World.h"
#include "support/WorldHarness.h"

using testing_support::WorldHarness;

TEST(FailCause, TheLionsDeathSavesWhatHurtItLastAndANewPlayClearsIt) {
    struct Case {
        const char* hurtBy;  // as the bullet or nothing set it
        const char* saved;
    };
    // A null hurtBy leaves lastHurtBy as the new play set it, and the death is then saved as
    // "fight".
    const Case cases[] = {{"shot", "shot"}, {nullptr, "fight"}};
    // Each case gets its own harness, so neither the saved cause nor the changed scene carries
    // over to the next.
    for (const Case& c : cases) {
        WorldHarness h;
        h.RegisterScene("LevelFailScene", [](engine::World&) {});
        h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        h.prefs().SetInt("LevelSelected", 1);
        h.prefs().SetString("LevelFailCause", "rival");  // left by an earlier play
        ASSERT_TRUE(h.LoadScene("MainGameCareer"));
        h.StepFrames(2);
        // The cause from the earlier play must be gone before anything happens in this one, or a
        // later check could pass on the old text.
        EXPECT_EQ(h.prefs().GetString("LevelFailCause"), "");
        GameManager& gm = *GameManager::instance.Get();
        auto* lion = gm.Player.Get();
        if (c.hurtBy) lion->GetComponent<NewPlayerController>()->lastHurtBy = c.hurtBy;
        auto* animal = lion->GetComponent<engine::AnimalController>();
        // Twice the full health kills in one blow. The cause is checked with no frame in between,
        // so it has to be saved during the death itself.
        animal->TakeDamage(animal->tuning.maxHealth * 2.0f);
        EXPECT_EQ(h.prefs().GetString("LevelFailCause"), c.saved);
        // The fail screen follows the death after a delay, and 2.5 s is enough for it.
        h.StepSeconds(2.5f);
        EXPECT_EQ(h.SceneName(), "LevelFailScene");
    }
}

TEST(FailCause, OnlyTheFirstEndOfAPlayNamesTheCause) {
    WorldHarness h;
    h.RegisterScene("LevelFailScene", [](engine::World&) {});
    h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
    h.prefs().SetInt("LevelSelected", 1);
    ASSERT_TRUE(h.LoadScene("MainGameCareer"));
    h.StepFrames(2);
    GameManager& gm = *GameManager::instance.Get();
    gm.LevelFailedBecause("partner");
    // The play has already ended, so this second cause must not replace the first.
    gm.LevelFailedBecause("rival");
    EXPECT_EQ(h.prefs().GetString("LevelFailCause"), "partner");
}
