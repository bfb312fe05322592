// Losing the window's focus in play stops game time under an overlay until a click.
#include <gtest/gtest.h>

#include "career/CareerPlay.h"
#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/window/WindowEvents.h"

namespace {

constexpr const char* kOverlay = "Canvas/FocusPausePanel";

struct Play : career_test::CareerPlay {
    Play() : CareerPlay(1) { StartPlaying(2.0f); }
    // The window events are one shared object that outlives the test. Without this, a test that
    // ends unfocused would hand that state to the next one.
    ~Play() { engine::WindowEvents::Get().SetFocused(true); }
    float timeScale() { return h.engine().time.timeScale; }
};

}  // namespace

TEST(FocusPause, GameTimeStopsUnderTheOverlayUntilAClick) {
    Play p;
    ASSERT_EQ(p.timeScale(), 1.0f);
    engine::WindowEvents::Get().SetFocused(false);
    // No frame is stepped after the focus is lost, so the stop has to happen within the event
    // itself.
    EXPECT_EQ(p.timeScale(), 0.0f);
    EXPECT_TRUE(p.h.Active(kOverlay));
    EXPECT_EQ(p.h.Text(kOverlay), "Paused \u2014 click to continue");
    // Regaining the focus must not start the game by itself, even after a second of frames. Only
    // the press on the overlay brings the time scale back to 1.
    engine::WindowEvents::Get().SetFocused(true);
    p.h.StepSeconds(1.0f);
    EXPECT_EQ(p.timeScale(), 0.0f) << "coming back is not yet a click";
    ASSERT_EQ(p.h.Press(kOverlay), "");
    EXPECT_EQ(p.timeScale(), 1.0f);
    EXPECT_FALSE(p.h.Active(kOverlay));
}

TEST(FocusPause, APauseAlreadyOnIsLeftAlone) {
    Play p;
    ASSERT_EQ(p.h.Press("Canvas/MainGameUI/PauseButton"), "");
    // The pause panel may come only after an advertisement, so it is given five seconds to appear.
    p.h.StepSeconds(5.0f);
    ASSERT_TRUE(p.h.Active("Canvas/PausePanel"));
    // Time already stands still under the pause panel. A second overlay here would give the player
    // another way to restart it, past the panel.
    engine::WindowEvents::Get().SetFocused(false);
    EXPECT_FALSE(p.h.Active(kOverlay));
    EXPECT_TRUE(p.h.Active("Canvas/PausePanel"));
    EXPECT_EQ(p.timeScale(), 0.0f);
    GameManager::instance->GameResume();
    EXPECT_EQ(p.timeScale(), 1.0f) << "the pause panel's resume alone goes on";
}
