// The game in a real window (under Xvfb in CI): the showcase scene is drawn, screenshots of
// play, a pop-up and a transition are real pictures, no frame reports a GL error, and keys and
// clicks reach the HUD's buttons. Runs only when SAVANNA_WINDOW_TEST is set (the ctest entry
// window.showcase sets it and starts Xvfb); elsewhere it is skipped.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ImageCheck.h"
#include "ShowcaseScene.h"
#include "app/WindowedLoop.h"
#include "art/GameArt.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Effects.h"
#include "support/TempDir.h"

namespace {

std::filesystem::path ShotDirectory(const test::TempDir& temp) {
    const char* dir = std::getenv("SAVANNA_SCREENSHOT_DIR");
    return dir && *dir ? std::filesystem::path(dir) : temp.Path();
}

void PushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

// A left click at a point in window units, as the mouse would give it.
void PushClick(int x, int y) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = x;
    move.motion.y = y;
    SDL_PushEvent(&move);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

TEST(WindowedShowcase, DrawsRealPicturesAndAnswersKeysAndClicks) {
    if (!std::getenv("SAVANNA_WINDOW_TEST"))
        GTEST_SKIP() << "needs a display; ctest runs it as window.showcase under Xvfb";
    test::TempDir temp;
    const std::filesystem::path shots = ShotDirectory(temp);
    engine::EngineOptions options;
    options.headless = false;
    options.dataDir = temp / "data";
    engine::Engine engine(options);
    art::RegisterGameArt(engine.art);
    showcase::RegisterShowcaseScene(engine.scenes);
    ASSERT_TRUE(engine.scenes.LoadSceneNow(showcase::kSceneName));

    std::vector<std::filesystem::path> pictures;
    std::vector<std::string> failures;
    auto shoot = [&](const char* name) {
        std::string error;
        const std::filesystem::path file = shots / name;
        if (engine.screenshot && engine.screenshot(file, error))
            pictures.push_back(file);
        else
            failures.push_back(std::string(name) + ": " + error);
    };
    int frame = 0;
    engine::Ref<engine::ui::ScreenTransition> wipe;
    bool wipeShot = false;
    const bool opened = app::RunWindowed(engine, [&] {
        // Half way through the wipe, however fast frames come on this machine.
        if (wipe && !wipeShot && wipe->progress() >= 0.45f) {
            shoot("showcase-transition.png");
            wipeShot = true;
        }
        switch (++frame) {
            case 40:
                shoot("showcase-play.png");
                break;
            case 41:
                PushKey(SDLK_f);
                break;
            // The strike button sits at (770, -370) from the centre of 1920x1080: in a
            // 1280x720 window that is (1153, 607).
            case 45:
                PushClick(1153, 607);
                break;
            case 50:
                showcase::ShowPopup(engine.world, true);
                break;
            case 60:
                shoot("showcase-popup.png");
                break;
            case 61:
                PushKey(SDLK_ESCAPE);
                break;
            case 65:
                wipe = engine::ui::ScreenTransition::Play(
                    engine.world, {engine::ui::TransitionProfile::CircleWipe, 2.0f});
                break;
            default:
                break;
        }
        return !wipeShot && frame < 2000;
    });
    ASSERT_TRUE(opened) << "no window could be opened";
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(showcase::StrikePresses(), 2) << "one F key and one click on the strike button";
    EXPECT_FALSE(engine.world.FindByPath("PopupCanvas")->activeSelf())
        << "Esc presses the pop-up's close button";
    EXPECT_EQ(showcase::PausePresses(), 0) << "not the HUD's pause button under the pop-up";
    ASSERT_EQ(pictures.size(), 3u);
    for (const auto& picture : pictures) {
        std::string error;
        const auto stats = imagecheck::Measure(picture, error);
        ASSERT_TRUE(stats) << error;
        EXPECT_EQ(stats->width, 1280);
        EXPECT_EQ(stats->height, 720);
        EXPECT_FALSE(imagecheck::LooksBlank(*stats))
            << picture << ": " << stats->distinctColors << " colours, the commonest on "
            << stats->dominantShare * 100.0f << "%";
    }
}

}  // namespace
