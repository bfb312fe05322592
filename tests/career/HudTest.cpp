// The play HUD explains itself: key badges that follow the bindings, use counts that turn
// into an "AD" badge at 0, and a task panel as tall as its rows.
#include <gtest/gtest.h>

#include "career/CareerPlay.h"

#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/KeyShortcut.h"
#include "platform/window/SentKeys.h"

namespace {

using Play = career_test::CareerPlay;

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
    engine::InputBindings& bindings = p.h.engine().input.bindings;
    ASSERT_EQ(bindings.BindKey("strike", "k"), "");
    ASSERT_EQ(bindings.BindKey("forward", "i"), "");
    ASSERT_EQ(bindings.BindKey("sprint", "right ctrl"), "");
    p.h.StepFrames(1);
    EXPECT_EQ(p.h.Text("Canvas/MainGameUI/AttackButton/KeyHint"), "K");
    EXPECT_EQ(p.h.Text("Canvas/MainGameUI/ControlsLegend"),
              "IASD move    RIGHT CTRL sprint    SPACE jump    drag to look");
}

// The badges name the pad's buttons once a pad is played, in its family's names, and go back
// to keys at the next key; an action without a pad button keeps showing its key.
TEST(Hud, BadgesFollowTheLastDeviceUsed) {
    Play p(1);
    p.StartPlaying();
    engine::InputBindings& bindings = p.h.engine().input.bindings;
    const std::string hud = "Canvas/MainGameUI/";
    struct Case {
        engine::InputDevice device;
        const char *strike, *pause, *powerBar;
    };
    for (const Case& c : {Case{engine::InputDevice::PlayStationPad, "SQUARE", "CIRCLE", "E"},
                          Case{engine::InputDevice::XboxPad, "X", "B", "E"},
                          Case{engine::InputDevice::Keyboard, "F", "ESC", "E"}}) {
        bindings.lastDevice = c.device;
        p.h.StepFrames(1);
        EXPECT_EQ(p.h.Text(hud + "AttackButton/KeyHint"), c.strike);
        EXPECT_EQ(p.h.Text(hud + "PauseButton/KeyHint"), c.pause);
        EXPECT_EQ(p.h.Text(hud + "PowerBar/KeyHint"), c.powerBar);
    }
    bindings.lastDevice = engine::InputDevice::PlayStationPad;
    p.h.StepFrames(1);
    EXPECT_EQ(p.h.Text(hud + "ControlsLegend"),
              "LEFT STICK move    L3 sprint    CROSS jump    RIGHT STICK to look");
    ASSERT_EQ(bindings.BindPad("strike", "rightshoulder"), "power2") << "RB is power 2's";
    ASSERT_EQ(bindings.BindPad("strike", "lefttrigger"), "");
    p.h.StepFrames(1);
    EXPECT_EQ(p.h.Text(hud + "AttackButton/KeyHint"), "L2");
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

// A rebound key plays its action in a level and the old key no longer does: the lion walks on
// the new forward key only, and the strike button answers the new strike key only.
TEST(Hud, ReboundKeysPlayAndTheOldOnesDoNot) {
    Play p(1);
    p.StartPlaying();
    engine::Engine& e = p.h.engine();
    ASSERT_EQ(e.input.bindings.BindKey("forward", "i"), "");
    ASSERT_EQ(e.input.bindings.BindKey("strike", "k"), "");
    engine::GameObject* lion = GameManager::instance->CurrentPlyer.Get();
    ASSERT_NE(lion, nullptr);
    const auto walk = [&](const char* key) {
        const glm::vec3 from = lion->transform().position();
        engine::SendKey(e, key, true);
        p.h.StepSeconds(1.0f);
        engine::SendKey(e, key, false);
        p.h.StepSeconds(0.5f);
        return glm::length(lion->transform().position() - from);
    };
    EXPECT_LT(walk("w"), 0.2f);
    EXPECT_GT(walk("i"), 1.0f);
    int strikes = 0;
    lion->GetComponent<engine::AnimalController>()->struck.AddListener([&] { ++strikes; });
    engine::SendKey(e, "f", true);
    engine::SendKey(e, "f", false);
    EXPECT_EQ(strikes, 0) << "f is no longer the strike key";
    engine::SendKey(e, "k", true);
    engine::SendKey(e, "k", false);
    EXPECT_EQ(strikes, 1);
}
