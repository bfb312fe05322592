// The play HUD explains itself: key badges that follow the bindings, use counts that turn
// into an "AD" badge at 0, and a task panel as tall as its rows.
#include <gtest/gtest.h>

#include "career/CareerOpening.h"

#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/KeyShortcut.h"
#include "support/WorldHarness.h"

using testing_support::WorldHarness;

namespace {

struct Play {
    WorldHarness h;
    explicit Play(int level) {
        h.RegisterScene("LevelCompleteScene", [](engine::World&) {});
        h.RegisterScene("LevelFailScene", [](engine::World&) {});
        h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
        h.prefs().SetInt("LevelSelected", level);
        EXPECT_TRUE(h.LoadScene("MainGameCareer"));
        h.StepFrames(3);
        career_test::SkipOpeningCutScene(h);
    }
    // The task panel opens with the play and closes by itself 5 s later.
    void StartPlaying(float settleSeconds = 8.0f) {
        EXPECT_EQ(h.Press("Canvas/ObjectivePanel/Box/CloseButton"), "");
        career_test::CloseInterstitial(h);
        h.StepSeconds(settleSeconds);
    }
};

}  // namespace

TEST(Hud, EveryBoundControlShowsItsKeyAndFollowsARebind) {
    Play p(1);
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/MainGameUI/AttackButton", "F"},     {"Canvas/MainGameUI/PowerBar", "E"},
        {"Canvas/MainGameUI/SpecialPower2", "2"},    {"Canvas/MainGameUI/SpecialMove3", "C"},
        {"Canvas/MainGameUI/AutoAttackButton", "Q"}, {"Canvas/MainGameUI/PauseButton", "ESC"},
        {"Canvas/PausePanel/Box/Resume", "ESC"},
    };
    for (const auto& [path, key] : cases) {
        EXPECT_TRUE(p.h.Find(std::string(path) + "/KeyHint")) << path;
        EXPECT_EQ(p.h.Text(std::string(path) + "/KeyHint"), key) << path;
    }
    p.StartPlaying();  // the HUD is on once the objective is closed
    p.h.Find("Canvas/MainGameUI/AttackButton")->GetComponent<engine::KeyShortcut>()->key =
        "left shift";
    p.h.StepFrames(1);
    EXPECT_EQ(p.h.Text("Canvas/MainGameUI/AttackButton/KeyHint"), "SHIFT");
}

TEST(Hud, AMoveAtNoUsesIsGreyAndShowsThatItAsksForAnAdvertisement) {
    Play p(1);
    p.StartPlaying();
    const std::string move = "Canvas/MainGameUI/SpecialMove2";
    auto* face = p.h.Find(move)->GetComponent<engine::ui::Image>();
    const glm::vec4 colour = face->color;
    EXPECT_TRUE(p.h.Active(move + "/Count"));
    EXPECT_FALSE(p.h.Active(move + "/AdBadge"));
    ASSERT_EQ(p.h.Press(move), "");
    p.h.StepFrames(1);
    EXPECT_FALSE(p.h.Active(move + "/Count"));
    EXPECT_TRUE(p.h.Active(move + "/AdBadge"));
    EXPECT_EQ(p.h.Text(move + "/AdBadge"), "AD");
    EXPECT_LT(face->color.g, colour.g) << "greyed";
    // The power bar's powers have two uses each: counted, no badge.
    EXPECT_TRUE(p.h.Active("Canvas/MainGameUI/SpecialPower1/Count"));
    EXPECT_EQ(p.h.Text("Canvas/MainGameUI/SpecialPower1/Count"), "2");
    EXPECT_FALSE(p.h.Active("Canvas/MainGameUI/SpecialPower1/AdBadge"));
}

TEST(Hud, TheTaskPanelIsAsTallAsItsRowsAndItsButtonShowsWhatAPressDoes) {
    Play p(1);  // two tasks: zebras and a rabbit
    p.StartPlaying(1.0f);
    ASSERT_TRUE(p.h.Active("Canvas/TaskPanel"));
    GameManager& gm = *GameManager::instance.Get();
    EXPECT_EQ(gm.TaskBtnImg->sprite, "task-closed") << "open: the mark that closes it";
    const engine::ui::Rect panel = engine::ui::WorldRectOf(*p.h.Find("Canvas/TaskPanel"));
    const engine::ui::Rect last = engine::ui::WorldRectOf(*p.h.Find("Canvas/TaskPanel/Row1"));
    EXPECT_FALSE(p.h.Active("Canvas/TaskPanel/Row2"));
    EXPECT_GE(last.min.y, panel.min.y);
    EXPECT_LT(last.min.y - panel.min.y, 30.0f) << "no empty space below the last row";
    const engine::ui::Rect button =
        engine::ui::WorldRectOf(*p.h.Find("Canvas/MainGameUI/TaskButton"));
    EXPECT_LE(panel.max.y, button.min.y) << "under its button";
    ASSERT_EQ(p.h.Press("Canvas/MainGameUI/TaskButton"), "");
    EXPECT_EQ(gm.TaskBtnImg->sprite, "task-open");
}
