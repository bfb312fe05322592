// Keys held while a career level's opening cutscene plays do not move the lion: the play
// starts where the level puts it, whenever the cutscene ends.
#include <gtest/gtest.h>

#include "career/CareerOpening.h"
#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/window/SentKeys.h"
#include "support/WorldHarness.h"

namespace {

using testing_support::WorldHarness;

TEST(CareerCutscene, KeysHeldDuringItDoNotMoveTheLion) {
    WorldHarness h;
    h.RegisterScene("LevelCompleteScene", [](engine::World&) {});
    h.RegisterScene("LevelFailScene", [](engine::World&) {});
    h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
    h.prefs().SetInt("LevelSelected", 1);
    ASSERT_TRUE(h.LoadScene("MainGameCareer"));
    h.StepFrames(3);
    engine::GameObject* lion = GameManager::instance->CurrentPlyer.Get();
    ASSERT_NE(lion, nullptr);
    const glm::vec3 start = lion->transform().position();
    engine::SendKey(h.engine(), "w", true);
    engine::SendKey(h.engine(), "left shift", true);
    h.StepSeconds(2.0f);
    ASSERT_TRUE(h.Active(career_test::kSkipButton)) << "the cutscene still plays";
    EXPECT_LT(glm::length(lion->transform().position() - start), 0.05f);
    engine::SendKey(h.engine(), "w", false);
    engine::SendKey(h.engine(), "left shift", false);
    career_test::SkipOpeningCutScene(h);
    EXPECT_LT(glm::length(lion->transform().position() - start), 0.05f);
}

}  // namespace
