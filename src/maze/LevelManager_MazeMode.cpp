/*
 * Runs one maze level from its start to the scene that follows. Start checks the saved level,
 * shows it, places the lion and opens the objective panel; closing that panel leads through an
 * interstitial step to a delayed request for the next one. CoinsAddition adds to the score, and
 * LevelComplete_Maze plays the level's celebration, which ends by loading the result scene.
 * Pausing stops game time, so the wait on the way to the pause panel runs in real time, and
 * resuming or leaving sets the time scale back to 1.
 */
#include "maze/LevelManager_MazeMode.h"

#include <string>

#include "maze/MazeData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "services/LongLivedServices.h"

namespace {

using engine::SetActive;

constexpr float kPreloadDelay = 8.0f;     // game time after the objective's interstitial
constexpr float kPauseAdWait = 3.0f;      // real time under the loading overlay
constexpr float kCelebrationStep = 1.0f;  // game time between the celebration's steps
constexpr float kLoadDelay = 1.0f;
constexpr size_t kCelebrationOff = 6;

// A level's array may be shorter than the celebration expects: the missing entry is logged and the
// other steps still run.
void SetEntry(const LevelManager_MazeMode::Objects& objects, size_t index, bool active) {
    if (index < objects.size())
        SetActive(objects[index], active);
    else
        engine::LogWarn("maze celebration: no entry {}", index);
}

}  // namespace

// Maps the zero-based level number to its one-based array: 0 gives Level_1CompleteParticles, 9
// gives Level_10CompleteParticles, and -1 or 10 gives null, which the caller must check.
LevelManager_MazeMode::Objects* LevelManager_MazeMode::CompleteParticles(int levelNo) {
    Objects* all[] = {&Level_1CompleteParticles, &Level_2CompleteParticles,
                      &Level_3CompleteParticles, &Level_4CompleteParticles,
                      &Level_5CompleteParticles, &Level_6CompleteParticles,
                      &Level_7CompleteParticles, &Level_8CompleteParticles,
                      &Level_9CompleteParticles, &Level_10CompleteParticles};
    return levelNo >= 0 && levelNo < static_cast<int>(std::size(all))
               ? all[static_cast<size_t>(levelNo)]
               : nullptr;
}

void LevelManager_MazeMode::Awake() {
    instance = this;
}

void LevelManager_MazeMode::Start() {
    // A time scale left at 0 would keep the game-time waits below from ever ending.
    engine::gameTime().timeScale = 1.0f;
    // Must pass before Levels is indexed with the saved number; on failure the load of the menu
    // has already been requested.
    if (!CheckSavedLevel()) return;
    for (const auto& level : Levels) SetActive(level, false);
    LevelNo = engine::prefs().GetInt("MazeLevelSelected");
    SetActive(Levels[static_cast<size_t>(LevelNo)], true);
    PlaceLion();
    SetActive(ObjectivePanel, true);
    if (long_lived::HasAdManager()) {
        long_lived::ShowBanner();
        long_lived::LogEventInGame("LevelProgression", "LevelStarted",
                                   "Mazelevel" + std::to_string(LevelNo));
    }
}

// A selection outside the ten levels (below 0 as well as 10 or more) goes back to the menu
// with the first level selected; a level whose file was refused does too.
bool LevelManager_MazeMode::CheckSavedLevel() {
    const int selected = engine::prefs().GetInt("MazeLevelSelected");
    if (selected < 0 || selected >= kMazeLevelCount) {
        engine::prefs().SetInt("MazeLevelSelected", 0);
        engine::scenes().LoadScene("MainMenu");
        return false;
    }
    // The check above covers the game's range of levels; this one covers what the scene holds, an
    // array too short or an empty entry. The saved selection is kept here, unlike above.
    if (selected >= static_cast<int>(Levels.size()) || !Levels[static_cast<size_t>(selected)]) {
        engine::LogError("MazeModeGame: maze level {} is not playable; back to the menu", selected);
        engine::scenes().LoadScene("MainMenu");
        return false;
    }
    return true;
}

// A missing lion or spawn point does not stop the level: the lion stays where the scene put it.
void LevelManager_MazeMode::PlaceLion() {
    engine::GameObject* lion = player.Get();
    engine::GameObject* spawn = static_cast<size_t>(LevelNo) < playerSpawnPoints.size()
                                    ? playerSpawnPoints[static_cast<size_t>(LevelNo)].Get()
                                    : nullptr;
    if (!lion || !spawn) {
        engine::LogWarn("MazeModeGame: no lion or no spawn point for level {}", LevelNo);
        return;
    }
    lion->transform().SetPosition(spawn->transform().position());
    lion->transform().SetLocalRotation(spawn->transform().localRotation());
}

void LevelManager_MazeMode::ObjectiveClose() {
    long_lived::ButtonSound();
    SetActive(ObjectivePanel, false);
    // The next step is handed over as a callback, so the preload delay starts only when the
    // interstitial step calls it.
    long_lived::ShowInterstitialAfterBuffer(this, [this] { objectivecloseAfterAd(); });
}

void LevelManager_MazeMode::objectivecloseAfterAd() {
    StartSequence(objectivepanelclose());
}

engine::Sequence LevelManager_MazeMode::objectivepanelclose() {
    co_await engine::Wait(kPreloadDelay);
    if (long_lived::HasAdManager()) long_lived::RequestInterstitial(false);
}

// Each celebration ends in a scene load, so a second call must not start another. LevelNo is
// zero-based: 0 runs Level_1CompAnim. Setting isCompleted also makes GamePause refuse, which keeps
// game time running for the waits ahead.
void LevelManager_MazeMode::LevelComplete_Maze() {
    if (isCompleted) return;
    long_lived::LevelCompletedSound();
    using Anim = void (LevelManager_MazeMode::*)();
    static constexpr Anim kAnims[] = {
        &LevelManager_MazeMode::Level_1CompAnim, &LevelManager_MazeMode::Level_2CompAnim,
        &LevelManager_MazeMode::Level_3CompAnim, &LevelManager_MazeMode::Level_4CompAnim,
        &LevelManager_MazeMode::Level_5CompAnim, &LevelManager_MazeMode::Level_6CompAnim,
        &LevelManager_MazeMode::Level_7CompAnim, &LevelManager_MazeMode::Level_8CompAnim,
        &LevelManager_MazeMode::Level_9CompAnim, &LevelManager_MazeMode::Level_10CompAnim,
    };
    if (LevelNo >= 0 && LevelNo < static_cast<int>(std::size(kAnims))) (this->*kAnims[LevelNo])();
    isCompleted = true;
}

// One celebration, in the array of the level it is for.
void LevelManager_MazeMode::Level_1CompAnim() {
    StartSequence(LevelCompAnim(&Level_1CompleteParticles));
}
void LevelManager_MazeMode::Level_2CompAnim() {
    StartSequence(LevelCompAnim(&Level_2CompleteParticles));
}
void LevelManager_MazeMode::Level_3CompAnim() {
    StartSequence(LevelCompAnim(&Level_3CompleteParticles));
}
void LevelManager_MazeMode::Level_4CompAnim() {
    StartSequence(LevelCompAnim(&Level_4CompleteParticles));
}
void LevelManager_MazeMode::Level_5CompAnim() {
    StartSequence(LevelCompAnim(&Level_5CompleteParticles));
}
void LevelManager_MazeMode::Level_6CompAnim() {
    StartSequence(LevelCompAnim(&Level_6CompleteParticles));
}
void LevelManager_MazeMode::Level_7CompAnim() {
    StartSequence(LevelCompAnim(&Level_7CompleteParticles));
}
void LevelManager_MazeMode::Level_8CompAnim() {
    StartSequence(LevelCompAnim(&Level_8CompleteParticles));
}
void LevelManager_MazeMode::Level_9CompAnim() {
    StartSequence(LevelCompAnim(&Level_9CompleteParticles));
}
void LevelManager_MazeMode::Level_10CompAnim() {
    StartSequence(LevelCompAnim(&Level_10CompleteParticles));
}

// Entry 6 goes off and entries 0 and 1 come on at once, 2 and 3 after 1 s, 4 and 5 after 2 s;
// LoadNextLevel waits 1 s more, so the result scene loads about 3 s after completion.
engine::Sequence LevelManager_MazeMode::LevelCompAnim(Objects* particles) {
    SetEntry(*particles, kCelebrationOff, false);
    SetEntry(*particles, 0, true);
    SetEntry(*particles, 1, true);
    co_await engine::Wait(kCelebrationStep);
    SetEntry(*particles, 2, true);
    SetEntry(*particles, 3, true);
    co_await engine::Wait(kCelebrationStep);
    SetEntry(*particles, 4, true);
    SetEntry(*particles, 5, true);
    StartSequence(LoadNextLevel());
}

engine::Sequence LevelManager_MazeMode::LoadNextLevel() {
    co_await engine::Wait(kLoadDelay);
    engine::scenes().LoadScene("LevelCompleteScene");
}

void LevelManager_MazeMode::CoinsAddition() {
    // Points and the coin count grow separately: with CoinsToAdd at 10, three coins add 30 points
    // and 3 to the count.
    Points += CoinsToAdd;
    ++currentCoins;
    if (!EmojisParticle.empty()) {
        emojiNo = engine::rng().Range(0, static_cast<int>(EmojisParticle.size()));
        // All effects go off first so that only the drawn one shows; drawing the same one twice
        // switches it off and on again.
        for (const auto& effect : EmojisParticle) SetActive(effect, false);
        SetActive(EmojisParticle[static_cast<size_t>(emojiNo)], true);
    }
    long_lived::ButtonSound();
}

void LevelManager_MazeMode::GamePause() {
    // A solved maze goes on to its result screen: leaving from a pause would lose the win.
    if (isCompleted) {
        engine::LogInfo("maze: solved; no pause on the way to the result screen");
        return;
    }
    long_lived::RequestInterstitial(false);
    long_lived::ButtonSound();
    // Game time stops before the interstitial step rather than when the panel opens, so the maze
    // stands still behind the loading overlay.
    engine::gameTime().timeScale = 0.0f;
    // Without an ad manager no interstitial step would ever open the panel, and the game
    // would stay frozen: open it at once.
    if (!long_lived::HasAdManager()) {
        SetActive(PausePanel, true);
        return;
    }
    StartSequence(DelayPauseAD());
}

engine::Sequence LevelManager_MazeMode::DelayPauseAD() {
    long_lived::ShowLongLoading(true);
    // Must be real time: the time scale is 0 here, and a game-time wait would not end.
    co_await engine::WaitReal(kPauseAdWait);
    long_lived::ShowInterstitialAfterBuffer(this, [this] { PauseAfterAd(); });
}

// Takes away the overlay that DelayPauseAD put up and opens the panel; game time stays stopped
// until GameResume or LeaveTo.
void LevelManager_MazeMode::PauseAfterAd() {
    long_lived::ShowLongLoading(false);
    SetActive(PausePanel, true);
    long_lived::ShowBanner();
    long_lived::ShowMREC();
}

void LevelManager_MazeMode::GameResume() {
    engine::gameTime().timeScale = 1.0f;
    long_lived::ButtonSound();
    SetActive(PausePanel, false);
    long_lived::ShowBanner();
    long_lived::HideMREC();
}

// Reloading the scene runs Start again, which reads MazeLevelSelected anew, so the same level
// restarts as long as that value is unchanged.
void LevelManager_MazeMode::GameRestart() {
    LeaveTo("MazeModeGame");
}

void LevelManager_MazeMode::GoMenu() {
    LeaveTo("MainMenu");
}

// The shared exit of restart and menu. The time scale belongs to the engine rather than to this
// object, so the 0 of a pause has to be undone before the next scene.
void LevelManager_MazeMode::LeaveTo(const char* scene) {
    long_lived::ButtonSound();
    engine::gameTime().timeScale = 1.0f;
    long_lived::ShowBanner();
    long_lived::HideMREC();
    engine::scenes().LoadScene(scene);
}

SAVANNA_REGISTER(LevelManager_MazeMode) {
    // The operations find their target through the static reference, which Awake points at the
    // newest manager, so they are not tied to one object.
    r.Instance([] { return LevelManager_MazeMode::instance.Get(); })
        .SAVANNA_OP(ObjectiveClose)
        .SAVANNA_OP(objectivecloseAfterAd)
        .SAVANNA_OP(LevelComplete_Maze)
        .SAVANNA_OP(Level_1CompAnim)
        .SAVANNA_OP(Level_2CompAnim)
        .SAVANNA_OP(Level_3CompAnim)
        .SAVANNA_OP(Level_4CompAnim)
        .SAVANNA_OP(Level_5CompAnim)
        .SAVANNA_OP(Level_6CompAnim)
        .SAVANNA_OP(Level_7CompAnim)
        .SAVANNA_OP(Level_8CompAnim)
        .SAVANNA_OP(Level_9CompAnim)
        .SAVANNA_OP(Level_10CompAnim)
        .SAVANNA_OP(CoinsAddition)
        .SAVANNA_OP(GamePause)
        .SAVANNA_OP(PauseAfterAd)
        .SAVANNA_OP(GameResume)
        .SAVANNA_OP(GameRestart)
        .SAVANNA_OP(GoMenu);
}
