/*
 * Drives the bot that plays level after level, with one look per frame. BetweenFrames first
 * notices a change of scene, where tries are timed and wins and losses are booked in the plan,
 * then lets Play act on the buttons shown. Play hands the two play scenes to the career or maze
 * player and presses buttons in the other scenes itself. The run ends when the plan has no level
 * left, a level has used up its tries, or a screen offers nothing to press for too long.
 */
#include "app/Autoplay.h"

#include <cstdio>
#include <iostream>

#include "app/AutoplayCareer.h"
#include "app/AutoplayEyes.h"
#include "app/AutoplayHands.h"
#include "app/AutoplayMaze.h"
#include "app/AutoplayMenu.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

constexpr const char* kCareerScene = "MainGameCareer";
constexpr const char* kMazeScene = "MazeModeGame";
constexpr const char* kWonScene = "LevelCompleteScene";
constexpr const char* kLostScene = "LevelFailScene";
constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kCoinsLabel = "Canvas/CompletePanel/Coins/Value";
// Game seconds a try may take before the bot gives it up through the pause panel.
constexpr double kTryLimit = 600.0;
// Real seconds on one screen with nothing to press before the run is called stuck.
constexpr double kStuckAfter = 120.0;
// Real seconds the bot looks at a screen whose buttons changed before it presses one.
constexpr double kSettle = 0.8;

bool IsPlayScene(const std::string& scene) {
    return scene == kCareerScene || scene == kMazeScene;
}

}  // namespace

Autoplay::Autoplay(const AutoplayOptions& options)
    : plan_(options.from),
      verbose_(options.verbose),
      hands_(std::make_unique<AutoplayHands>(options.verbose)),
      career_(std::make_unique<CareerPlayer>(options.verbose)),
      maze_(std::make_unique<MazePlayer>(options.verbose)),
      menu_(std::make_unique<MenuPilot>()),
      shotsDir_(options.shotsDir),
      shotEvery_(options.shotEvery) {}

// Defaulted here, not in the header, because unique_ptr needs the full types of the hands and
// players to delete them.
Autoplay::~Autoplay() = default;

bool Autoplay::BetweenFrames(engine::Engine& engine) {
    if (done_) return false;
    hands_->BeforeFrame(engine);
    TakeShot(engine);
    const std::string scene = engine.scenes.ActiveSceneName();
    if (scene != scene_) OnSceneChange(engine, scene);
    if (done_) return false;
    // Comes after the scene change, which books the last win, and before Play, which dereferences
    // the current level.
    if (!plan_.Current()) {
        Finish();
        return false;
    }
    Play(engine, scene);
    return !done_;
}

void Autoplay::OnSceneChange(engine::Engine& engine, const std::string& scene) {
    const double now = engine.time.time();
    if (IsPlayScene(scene_)) {
        career_->Stop(engine);
        maze_->Stop();
        tryGameTime_ = now - tryStartedAt_;
    }
    // A win is reported on leaving the result screen, so the line holds the last coin label read
    // there.
    if (scene_ == kWonScene) ReportWin();
    if (verbose_) std::cerr << "autoplay: scene " << scene << "\n";
    scene_ = scene;
    sceneSince_ = engine.time.realtimeSinceStartup();
    lastPressAt_ = sceneSince_;
    if (IsPlayScene(scene)) {
        tryStartedAt_ = now;
        career_ = std::make_unique<CareerPlayer>(verbose_);
        maze_ = std::make_unique<MazePlayer>(verbose_);
    } else if (scene == kWonScene) {
        wonPending_ = true;
    } else if (scene == kLostScene || (scene == kMenuScene && gaveUp_)) {
        // A try given up counts as lost on reaching the menu. If the fail screen comes first, the
        // loss is booked there, and the reset of gaveUp_ below keeps the menu from booking it
        // again.
        LevelLost();
    }
    if (scene == kMenuScene) menu_->Arrived();
    gaveUp_ = false;
}

void Autoplay::Play(engine::Engine& engine, const std::string& scene) {
    const std::vector<SeenButton> buttons = ButtonsOnScreen(engine.world);
    // Something new came on screen: look at it a moment before pressing, as a player does
    // (and as a panel's opening tween needs).
    std::string paths;
    // The joined paths stand for the screen as a whole; a button whose label alone changes does
    // not start a new rest.
    for (const SeenButton& button : buttons) paths += button.path + ";";
    if (paths != lastPaths_) {
        lastPaths_ = paths;
        hands_->Rest(engine, kSettle);
    }
    if (verbose_) ShowButtons(buttons);
    if (IsPlayScene(scene)) {
        if (!gaveUp_ && engine.time.time() - tryStartedAt_ > kTryLimit) {
            std::cout << "autoplay: " << LevelName(*plan_.Current()) << ": no win after "
                      << kTryLimit << " s of game time; giving this try up" << std::endl;
            gaveUp_ = true;
        }
        if (gaveUp_) {
            GiveUp(engine, buttons);
        } else if (scene == kCareerScene) {
            career_->Step(engine, buttons, *hands_);
            // Keeps the last text seen, since the result line and the death count need it after
            // the play scene has gone.
            if (!career_->healthShown().empty()) healthShown_ = career_->healthShown();
        } else {
            maze_->Step(engine, buttons, *hands_);
        }
        return;
    }
    if (scene == kWonScene)
        if (const std::string coins = ShownText(engine.world, kCoinsLabel); !coins.empty())
            coinsShown_ = coins;
    if (hands_->Resting(engine)) return;
    bool waitForAd = false;
    // An overlay goes before the scene's own buttons. When it says to wait for an ad nothing is
    // pressed, but the stuck clock runs on.
    const SeenButton* press = OverlayChoice(buttons, waitForAd);
    if (!press && !waitForAd) {
        if (scene == kMenuScene)
            press = menu_->Choose(buttons, *plan_.Current());
        else if (scene == kWonScene || scene == kLostScene)
            press = ResultChoice(buttons, scene == kWonScene);
        else if (const SeenButton* tap = FindButton(buttons, "/TapToPlay"))
            press = tap;  // the splash
    }
    if (press) {
        hands_->Click(engine, *press->object);
        lastPressAt_ = engine.time.realtimeSinceStartup();
        return;
    }
    hands_->Rest(engine, 0.2);
    // lastPressAt_ also restarts on each scene change, so the 120 s count from whichever came
    // later, the press or the scene.
    if (engine.time.realtimeSinceStartup() - lastPressAt_ > kStuckAfter) {
        ShowButtons(buttons);
        Fail("stuck on " + scene + " with nothing to press (the buttons shown are above)");
    }
}

// The pause panel's MAIN MENU ends a try that is going nowhere.
void Autoplay::GiveUp(engine::Engine& engine, const std::vector<SeenButton>& buttons) {
    // Runs on each frame after a try is given up: escape is tapped while the pause panel's button
    // is not on screen, and a later call clicks it.
    career_->Stop(engine);
    maze_->Stop();
    if (hands_->Resting(engine)) return;
    if (const SeenButton* menu = FindButton(buttons, "PausePanel/Box/Menu"))
        hands_->Click(engine, *menu->object);
    else
        hands_->Tap(engine, "escape");
}

void Autoplay::ShowButtons(const std::vector<SeenButton>& buttons) {
    std::string shown;
    for (const SeenButton& button : buttons) shown += button.path + " \"" + button.label + "\"; ";
    if (shown == lastShown_) return;
    lastShown_ = shown;
    std::cerr << "autoplay: buttons " << shown << "\n";
}

void Autoplay::ReportWin() {
    if (!wonPending_) return;
    wonPending_ = false;
    const std::optional<LevelRef> level = plan_.Current();
    if (!level) return;
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", tryGameTime_);
    std::cout << "autoplay: " << LevelName(*level) << " won: game time " << time << " s, coins "
              << coinsShown_ << ", health "
              << (level->mode == PlayMode::Career ? healthShown_ : "-") << ", deaths " << deaths_
              << ", lost tries " << plan_.failedTries() << std::endl;
    deaths_ = 0;
    coinsShown_ = "-";
    plan_.Won();
}

void Autoplay::LevelLost() {
    const std::optional<LevelRef> level = plan_.Current();
    if (!level) return;
    // A prefix test: "0/100" counts as a death and "100/100" does not, so a loss with health left
    // adds none.
    if (healthShown_.rfind("0", 0) == 0) ++deaths_;
    // Lost() has not run yet, hence the + 1: the first loss prints as try 1.
    std::cout << "autoplay: " << LevelName(*level) << " lost (try " << plan_.failedTries() + 1
              << " of " << kTriesPerLevel << ")" << std::endl;
    if (!plan_.Lost())
        Fail(LevelName(*level) + " was not won in " + std::to_string(kTriesPerLevel) + " tries");
}

// The run recorded as pictures, for a look at what the bot did (only a window draws them).
void Autoplay::TakeShot(engine::Engine& engine) {
    const double now = engine.time.realtimeSinceStartup();
    if (!shotsDir_ || !engine.screenshot || now - lastShotAt_ < shotEvery_) return;
    // Set before the attempt, so a failed shot also waits out the full interval instead of being
    // retried on the next frame.
    lastShotAt_ = now;
    char name[32];
    std::snprintf(name, sizeof name, "autoplay-%04d.png", ++shots_);
    std::string why;
    if (!engine.screenshot(*shotsDir_ / name, why))
        std::cerr << "autoplay: no screenshot " << name << ": " << why << "\n";
}

// Sets both flags: done_ makes BetweenFrames return false, which ends the loop, and failed_ makes
// the exit code 1. Finish sets only the first.
void Autoplay::Fail(const std::string& why) {
    std::cerr << "autoplay: " << why << std::endl;
    failed_ = true;
    done_ = true;
}

void Autoplay::Finish() {
    if (done_) return;
    std::cout << "autoplay: every level won" << std::endl;
    done_ = true;
}

}  // namespace app
