// The screen transition: covers in real time, calls back, loads, survives the load and goes.
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Hit.h"
#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

using namespace engine::ui;

namespace {

// Plays a transition over a menu scene, steps time and checks the order of events: presses
// blocked, cover complete, callback, scene load, removal. TwoScenes registers both scenes before
// it loads Menu, so a request can name Game as the next one. The transition object outlives the
// load, and looking it up by name shows when it has gone.
struct TwoScenes {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    int clicks = 0;
    TwoScenes() {
        h.RegisterScene("Menu", [this](engine::World& w) {
            Button* b = CreateButton(CreateCanvas(w, "UI"), "Play", "PLAY", {0, 0}, {300, 100});
            b->onClick.AddListener([this] { ++clicks; });
        });
        h.RegisterScene("Game", [](engine::World& w) { CreateCanvas(w, "HUD"); });
        h.LoadScene("Menu");
    }
};

}  // namespace

TEST(ScreenTransition, CoversInRealTimeThenLoadsAndRemovesItself) {
    TwoScenes s;
    int covered = 0;
    std::string sceneWhenCovered;
    TransitionRequest request;
    request.profile = TransitionProfile::CircleWipe;
    request.duration = 1.0f;
    request.removeAfter = 0.5f;
    request.sceneToLoad = "Game";
    request.onComplete = [&] {
        ++covered;
        // Keeps the scene name at the moment of the call, which proves later that the load had not
        // happened yet.
        sceneWhenCovered = s.h.SceneName();
    };
    ScreenTransition* t = ScreenTransition::Play(s.h.world(), std::move(request));
    s.h.engine().time.timeScale = 0.0f;  // a stopped game still changes screens

    // No frame has been stepped since Play: the cover blocks presses from the start.
    EXPECT_EQ(s.h.Press("UI/Play"), "covered by ScreenTransition");
    EXPECT_EQ(s.clicks, 0);
    s.h.StepSeconds(0.5f);
    EXPECT_NEAR(t->progress(), 0.5f, 0.02f);
    EXPECT_FALSE(t->covered());
    EXPECT_EQ(covered, 0);

    // About half of the one-second cover is left, so a limit of 1 s is enough.
    ASSERT_TRUE(s.h.StepUntil([&] { return covered > 0; }, 1.0f));
    EXPECT_EQ(sceneWhenCovered, "Menu");  // the callback comes before the load
    EXPECT_EQ(s.h.SceneName(), "Game");
    EXPECT_EQ(s.h.Find("UI"), nullptr);
    ASSERT_NE(s.h.Find("ScreenTransition"), nullptr);
    EXPECT_EQ(t->progress(), 1.0f);
    // Read through the old pointer after the load: the same object survived, with its request
    // intact.
    EXPECT_EQ(t->request.profile, TransitionProfile::CircleWipe);
    EXPECT_EQ(HitTest(s.h.world(), {960, 540}), s.h.Find("ScreenTransition"));

    // 0.4 s is short of removeAfter and 0.4 + 0.2 is past it. The pointer may be dead by then, so
    // these checks go by name.
    s.h.StepSeconds(0.4f);
    EXPECT_NE(s.h.Find("ScreenTransition"), nullptr);
    s.h.StepSeconds(0.2f);
    EXPECT_EQ(s.h.Find("ScreenTransition"), nullptr);
    EXPECT_EQ(covered, 1);
}

TEST(ScreenTransition, WithoutSceneOrWithAnUnknownOneStaysAndStillGoes) {
    for (std::optional<std::string> scene :
         {std::optional<std::string>{}, std::optional<std::string>{"NoSuchScene"}}) {
        SCOPED_TRACE(scene.value_or("(none)"));
        TwoScenes s;
        TransitionRequest request;
        request.duration = 0.2f;
        request.removeAfter = 0.1f;
        request.sceneToLoad = scene;
        ScreenTransition::Play(s.h.world(), std::move(request));
        // Covering and waiting take 0.2 + 0.1 = 0.3 s, so by now the transition must have removed
        // itself.
        s.h.StepSeconds(0.5f);
        EXPECT_EQ(s.h.SceneName(), "Menu");
        EXPECT_EQ(s.h.Find("ScreenTransition"), nullptr);
        // The old menu must be usable again, with nothing left in front of it.
        EXPECT_EQ(s.h.Press("UI/Play"), "");
    }
}
