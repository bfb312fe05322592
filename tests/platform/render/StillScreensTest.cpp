// A screen where nothing moves is drawn once and then only shown: a still menu presents no new
// drawing for a minute of frames, a change on it is drawn once, and a paused world with its
// animals and grass stands as still. Counted by the window itself. Runs only under
// SAVANNA_WINDOW_TEST (ctest's window.showcase), as it needs a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/GameArt.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/GameWindow.h"

namespace {

namespace ui = engine::ui;

// A fixed step handed to both the tick and the drawing, so the game time that passes does not
// depend on the machine's speed.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMinuteOfFrames = 60 * 60;

// Holds nothing that moves by itself. The names matter: a test reaches the title as
// Canvas/Panel/Title.
void BuildStillMenu(engine::World& world) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "Canvas");
    engine::GameObject* panel = ui::CreatePanel(canvas, "Panel", {0.0f, 0.0f}, {900.0f, 700.0f});
    ui::CreateText(panel, "Title", "CAREER", {0.0f, 280.0f}, {600.0f, 90.0f}, 64.0f);
    ui::CreateButton(panel, "Play", "PLAY", {0.0f, 60.0f}, {360.0f, 120.0f});
    ui::CreateButton(panel, "Quit", "QUIT", {0.0f, -120.0f}, {360.0f, 120.0f});
    ui::CreateImage(panel, "Star", "star", {300.0f, 280.0f}, {80.0f, 80.0f});
}

// Adds an animated lion behind the same menu, so here it is game time that decides whether the
// picture changes.
void BuildPausedPlay(engine::World& world) {
    engine::GameObject* camera = world.CreateObject("Camera");
    camera->AddComponent<engine::Camera>()->isMain = true;
    camera->transform().SetPosition({0.0f, 2.5f, -6.0f});
    camera->transform().LookAt({0.0f, 0.8f, 0.0f});
    engine::GameObject* lion = world.CreateObject("Lion");
    lion->AddComponent<engine::MeshRenderer>()->model = "Lion";
    lion->AddComponent<engine::Animator>();
    BuildStillMenu(world);  // the pause panel over the game
}

// Gives each test its own engine and a real window. A skip or a fatal failure in SetUp keeps the
// test's body from running, so the bodies use both pointers unchecked.
class StillScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("SAVANNA_WINDOW_TEST"))
            GTEST_SKIP() << "needs a display; ctest runs it as window.showcase under Xvfb";
        engine::EngineOptions options;
        options.headless = false;
        engine_ = std::make_unique<engine::Engine>(options);
        art::RegisterGameArt(engine_->art);
        engine_->scenes.RegisterScene("StillMenu", BuildStillMenu);
        engine_->scenes.RegisterScene("PausedPlay", BuildPausedPlay);
        window_ = std::make_unique<engine::GameWindow>(*engine_);
        std::string error;
        ASSERT_TRUE(window_->Open(engine::WindowOptions{}, error)) << error;
    }

    // One turn of the game loop per pass: input, then game logic, then drawing, then showing.
    // Drawing after the tick lets a change made in it appear in the same frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window_->PollEvents();
            engine_->Tick(kFrame);
            window_->DrawFrame(kFrame);
            window_->Present();
        }
    }

    // Declared before the window, which is built on a reference to the engine, so the window is
    // destroyed first.
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::GameWindow> window_;
};

TEST_F(StillScreens, AStillMenuIsNotDrawnAgainUntilSomethingOnItChanges) {
    ASSERT_TRUE(engine_->scenes.LoadSceneNow("StillMenu"));
    // Lets the first drawings finish before the count is taken as the baseline.
    Frames(10);
    const int settled = window_->framesDrawn();
    Frames(kMinuteOfFrames);
    EXPECT_EQ(window_->framesDrawn(), settled) << "a minute of a still menu drew nothing new";

    // Writes the field directly and tells nobody, so the window has to notice the new text by
    // itself.
    engine_->world.FindByPath("Canvas/Panel/Title")->GetComponent<ui::Text>()->text = "MAZE";
    // More frames than one drawing needs, so a change drawn repeatedly would fail as surely as one
    // never drawn.
    Frames(30);
    EXPECT_EQ(window_->framesDrawn(), settled + 1) << "the change is drawn once";
}

TEST_F(StillScreens, APausedWorldUnderItsPanelStandsStill) {
    ASSERT_TRUE(engine_->scenes.LoadSceneNow("PausedPlay"));
    Frames(10);
    EXPECT_GT(window_->framesDrawn(), 5) << "the world draws while it plays";
    // Stops game time only; Frames still ticks with the full step.
    engine_->time.timeScale = 0.0f;
    // Frames drawn while the pause takes hold stay out of the baseline.
    Frames(10);
    const int settled = window_->framesDrawn();
    Frames(600);
    EXPECT_EQ(window_->framesDrawn(), settled);
    engine_->time.timeScale = 1.0f;
    Frames(10);
    EXPECT_GT(window_->framesDrawn(), settled + 5) << "and moves again when play resumes";
}

}  // namespace
