// The end of a play (won or lost, once), the fade, and the pause panel.
#include "career/CareerLevelData.h"
#include "career/GameManager.h"
#include "career/HerdCap.h"
#include "career/LevelManager_CareerMode.h"
#include "core/FailCause.h"
#include "core/GameMode.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Tween.h"
#include "services/LongLivedServices.h"

namespace {

using engine::SetActive;

constexpr float kCompleteLoadDelay = 1.0f;  // game seconds from the win to the result screen
// At normal speed this falls in the second half of the fade, which runs from 1.2 to 2.4 s, while
// the win's 1 s falls in the first half.
constexpr float kFailLoadDelay = 2.0f;
constexpr float kEndingCutSceneDelay = 2.0f;
constexpr float kPauseAdWaitSeconds = 3.0f;  // real seconds under the loading overlay
using game_mode::kCareerMode;
using game_mode::kFreeRoamMode;

// Restarts the tween instead of playing it on, so a fade image used before begins again from its
// start.
void RestartTween(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.Get())
        if (auto* tween = o->GetComponent<engine::ui::Tween>()) tween->Restart();
}

}  // namespace

// A play ends once. The first win or loss decides it; once an ending runs (the 2 s before a
// won level's ending cutscene), only that ending's own call of CareerLevelComplete goes on,
// so neither a death nor a second win can end the level early or twice.
void GameManager::CareerLevelComplete() {
    if (outcome_ == Outcome::Lost || completing_) return;
    // During the 2 s before an ending cutscene the play is already Won but endingDue_ is still
    // false, so a second win stops here. Once the cutscene is due the flag is true, and the call
    // made at its end goes through.
    if (outcome_ == Outcome::Won && !endingDue_) return;
    outcome_ = Outcome::Won;
    completing_ = true;
    RunFader();
    StartSequence(LoadAfter(kCompleteLoadDelay, "LevelCompleteScene"));
}

// Only an open play can be lost, so a death after a win changes nothing and a second death starts
// no second fade or load.
void GameManager::CareerLevelFailed() {
    if (outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Lost;
    RunFader();
    StartSequence(LoadAfter(kFailLoadDelay, "LevelFailScene"));
}

void GameManager::LevelFailedBecause(const std::string& cause) {
    // CareerLevelFailed makes the same check, but it is needed here too: without it a later cause
    // would overwrite the one that really ended the play.
    if (outcome_ != Outcome::Open) return;
    engine::prefs().SetString(fail_cause::kKey, cause);
    CareerLevelFailed();
}

// The scene name is taken by value because the sequence outlives the call that starts it; a
// reference to the caller's temporary string would dangle after the wait. The wait is in game
// time, so a pause holds it.
engine::Sequence GameManager::LoadAfter(float gameSeconds, std::string scene) {
    co_await engine::Wait(gameSeconds);
    engine::scenes().LoadScene(scene);
}

void GameManager::StartDrink() {
    if (!lvlManger) return;
    if (lvlManger->HaveEndCutScene)
        PlayEndingCutScene(false);
    else
        CareerLevelComplete();
}

// Starts the level's ending cutscene if it has one, and otherwise completes the level directly. A
// level that claims a cutscene but has no object for it logs a warning and still completes, so the
// player is not stuck.
void GameManager::PlayEndingCutScene(bool faderneed) {
    if (lvlManger && lvlManger->HaveEndCutScene && lvlManger->EndCutScene) {
        outcome_ = Outcome::Won;
        endingDue_ = true;  // the cutscene's own end completes the level
        lvlManger->EndingCutScenestart(faderneed);
        return;
    }
    if (lvlManger && lvlManger->HaveEndCutScene)
        engine::LogWarn("level {}: its ending cutscene is missing; completing the level",
                        levelIndex);
    CareerLevelComplete();
}

void GameManager::playendingcutscene(bool faderneed) {
    DelayPlayEndingCutScene(faderneed);
}

void GameManager::DelayPlayEndingCutScene(bool faderneed) {
    if (outcome_ != Outcome::Open) return;
    // Decided before the wait, not after it, so a death during these 2 s cannot turn the win into
    // a loss.
    outcome_ = Outcome::Won;
    StartSequence(DelayEndingCutScene(faderneed));
}

engine::Sequence GameManager::DelayEndingCutScene(bool faderneed) {
    co_await engine::Wait(kEndingCutSceneDelay);
    // Must be set before the call below. If the cutscene turns out to be missing, that call falls
    // back to CareerLevelComplete, which turns away a won play whose ending is not due.
    endingDue_ = true;
    PlayEndingCutScene(faderneed);
}

void GameManager::RunFader() {
    StartSequence(RunFaderSequence());
}

engine::Sequence GameManager::RunFaderSequence() {
    // A missing image becomes an empty reference, so the sequence keeps its timing with fewer than
    // two images.
    engine::Ref<engine::GameObject> fadeOut = FadeImg.size() > 0 ? FadeImg[0] : nullptr;
    engine::Ref<engine::GameObject> fadeIn = FadeImg.size() > 1 ? FadeImg[1] : nullptr;
    SetActive(fadeOut, true);
    RestartTween(fadeOut);
    // Real time, so the fade runs on even while the time scale is 0.
    co_await engine::WaitReal(kFadeStepSeconds);
    SetActive(fadeOut, false);
    SetActive(fadeIn, true);
    RestartTween(fadeIn);
    co_await engine::WaitReal(kFadeStepSeconds);
    SetActive(fadeIn, false);
}

// Freezes the game first and shows the panel later. With an ad manager the loading overlay covers
// a 3 s wait, then an interstitial may show, and PauseAfterAd opens the panel. Without one the
// panel opens at once.
void GameManager::PausedLevl() {
    // A won level goes on to its result screen: leaving from a pause would lose the win.
    if (outcome_ == Outcome::Won) {
        engine::LogInfo("level {}: won; no pause on the way to the result screen", levelIndex);
        return;
    }
    long_lived::RequestInterstitial(false);
    engine::gameTime().timeScale = 0.0f;
    ButtonSound();
    if (!long_lived::HasAdManager()) {
        // Without an ad manager no interstitial step will ever open the panel: open it now.
        SetActive(PausePanel, true);
        return;
    }
    long_lived::ShowLongLoading(true);
    StartSequence(PauseAfterLoading());
}

engine::Sequence GameManager::PauseAfterLoading() {
    // The time scale is 0 by now, so a wait in game time would not end and the panel would not
    // open.
    co_await engine::WaitReal(kPauseAdWaitSeconds);
    // If no interstitial is shown the callback is not relied on and the panel is opened directly.
    // Otherwise the game would stay frozen under the loading overlay.
    if (!long_lived::ShowInterstitialAfterBuffer(this, [this] { PauseAfterAd(); })) PauseAfterAd();
}

void GameManager::PauseAfterAd() {
    long_lived::ShowLongLoading(false);
    SetActive(PausePanel, true);
    long_lived::ShowBanner();
    long_lived::ShowMREC();
}

// Undoes what the pause did: time runs again, the MREC ad is hidden and the panel closes, while
// the banner stays up.
void GameManager::GameResume() {
    engine::gameTime().timeScale = 1.0f;
    ButtonSound();
    long_lived::ShowBanner();
    long_lived::HideMREC();
    SetActive(PausePanel, false);
}

void GameManager::ReplayLevl() {
    // A pause leaves the time scale at 0. It goes back to 1 before the scene loads, so the new
    // play does not begin frozen.
    engine::gameTime().timeScale = 1.0f;
    ButtonSound();
    long_lived::ShowBanner();
    long_lived::HideMREC();
    const int mode = engine::prefs().GetInt("CurrentMode");
    if (mode == kCareerMode || mode == kFreeRoamMode) engine::scenes().LoadScene("MainGameCareer");
}

void GameManager::GoToMenu() {
    engine::gameTime().timeScale = 1.0f;
    ButtonSound();
    long_lived::ShowBanner();
    long_lived::HideMREC();
    engine::prefs().SetInt("go_to_mode", 0);
    engine::scenes().LoadScene("MainMenu");
}

void GameManager::retryLevl() {
    engine::scenes().LoadScene(engine::scenes().ActiveSceneName());
}

void GameManager::NextLevl() {
    // Moves to the next level and wraps after the last: from kCareerLevelCount - 1 the sum reaches
    // the count and becomes 0. The saturating add keeps a huge saved value from overflowing; it
    // stays at the maximum and wraps to 0 as well.
    engine::prefs().SetInt("selctLevl",
                           engine::AddSaturating(engine::prefs().GetInt("selctLevl"), 1));
    engine::prefs().Save();
    if (engine::prefs().GetInt("selctLevl") >= kCareerLevelCount) {
        engine::prefs().SetInt("selctLevl", 0);
        engine::prefs().Save();
    }
    engine::scenes().LoadScene(engine::scenes().ActiveSceneName());
}

// Spawns up to InstantiateNumber animals, 2 unless the scene says otherwise. Template and point
// are drawn separately each time, so both animals may be of one kind or share a point.
void GameManager::AI_AnimalsInstantiate() {
    if (AI_Animals.empty() || InstantiatePoints.empty()) {
        engine::LogWarn("AI_AnimalsInstantiate: no animal templates or spawn points");
        return;
    }
    for (int i = 0; i < InstantiateNumber; ++i) {
        // When no room can be made, the whole call ends, not just this round.
        if (!MakeRoomInHerd(AutoAttackAnimals, Player.Get(), HerdCap())) return;
        const auto& point = InstantiatePoints[static_cast<size_t>(
            engine::rng().Range(0, static_cast<int>(InstantiatePoints.size())))];
        const auto& animal = AI_Animals[static_cast<size_t>(
            engine::rng().Range(0, static_cast<int>(AI_Animals.size())))];
        auto* spot = point.Get();
        // An empty spawn point uses up its round, so fewer animals may appear than asked for.
        if (!spot) continue;
        engine::GameObject* spawned =
            engine::scenes().Instantiate(animal, spot->transform().position(),
                                         spot->transform().rotation(), AI_AnimalsParent.Get());
        // Only animals really made join the list, which MarkFreeRoamTargets later walks to place
        // its markers.
        if (spawned) AutoAttackAnimals.emplace_back(spawned);
    }
}
