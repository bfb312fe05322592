// The ways between the mode, level and lion panels, into play, and the lion carousel.
#include "core/GameMode.h"
#include "menu/LionManager.h"
#include "menu/LionSelectionController.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "services/AdsInappManager.h"

using namespace menu;
using game_mode::kCareerMode;
using game_mode::kFreeRoamMode;
using game_mode::kMazeMode;

namespace {

// Runs each panel change as a timed sequence: the leaving panel's tween plays out, most routes
// then cover the screen with a transition while panels are switched, and the next panel comes in.
// The chosen mode travels in the saved "CurrentMode", which decides where the lion panel's back
// button leads, when the interstitial is offered and which scene is loaded. The carousel and the
// roster share lionIndex, and the saved "lion" keys say which lions are owned. GoToGameplay checks
// that ownership, or a trial, before the scene change begins.
constexpr float kPanelHideSeconds = 0.8f;
constexpr float kCoveredSeconds = 1.3f;
constexpr float kBackCoveredSeconds = 1.0f;
constexpr float kUncoverSeconds = 0.3f;
constexpr float kLionPanelSeconds = 1.0f;
constexpr float kModePanelSeconds = 0.4f;
constexpr float kAfterAdSeconds = 0.25f;
constexpr float kLoadingCoverSeconds = 6.0f;
constexpr float kPlayDelaySeconds = 0.5f;
// Passed as removeAfter: the quick value goes with the transition that opens a change (0 or 2),
// the slow one with the transition that ends it (1 or 3).
constexpr float kQuickRemove = 0.1f;
constexpr float kSlowRemove = 1.0f;
constexpr float kFlipBeatSeconds = 0.5f;

// A null object or one without a Button is passed over silently, so callers can loop over roster
// entries without checking them first.
void SetInteractable(engine::GameObject* object, bool interactable) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::ui::Button>())
        button->interactable = interactable;
}

}  // namespace

// Callers pass only career or maze, since the else branch treats every other mode as maze. The
// mode panel goes off at 1.4 s and the grid comes on at 1.55 s, after the second transition has
// started.
engine::Sequence MainMenuManager::Go_LS(int mode) {
    RestartTween(bg1);
    StartTransition(0, kQuickRemove);
    co_await engine::Wait(1.4f);
    engine::SetActive(ModeSelectPanel, false);
    StartTransition(1, kSlowRemove);
    co_await engine::Wait(0.15f);
    auto& prefs = engine::prefs();
    if (mode == kCareerMode) {
        // The panel is switched on before its buttons are refreshed and a level is selected.
        // Selecting the saved counter preselects the furthest level reached, without a click sound
        // or an alert.
        engine::SetActive(LevelSelectPanel, true);
        LockingCheckLevel();
        LevelSelectionWithoutSound(prefs.GetInt("LevelUnlocked"));
        LogMenuEvent("ModeSelection", "ButtonClick", "CareerMode");
    } else {
        engine::SetActive(MazeLevelSelectPanel, true);
        LockingCheckMazelevel();
        MazeLevelSelectWithoutSound(prefs.GetInt("MazeLevelUnlocked"));
    }
}

void MainMenuManager::Gotobusselectionbtn() {
    ButtonSound();
    Go_Lions();
}

void MainMenuManager::GotobusselectionbtnMaze() {
    ButtonSound();
    Go_Lions();
}

// The same route as the two button handlers above, without the click sound.
void MainMenuManager::golion() {
    Go_Lions();
}

void MainMenuManager::Go_Lions() {
    StartSequence(Go_LionsSteps());
}

// The lion panel appears after 0.8 + 1.3 + 0.3 + 1.0 = 3.4 s. Career, maze and free roam all come
// through here, so all three earlier panels are switched off whichever one was open.
engine::Sequence MainMenuManager::Go_LionsSteps() {
    PlayUIAnimation("level", 0);
    co_await engine::Wait(kPanelHideSeconds);
    StartTransition(2, kQuickRemove);
    co_await engine::Wait(kCoveredSeconds);
    StartTransition(3, kSlowRemove);
    co_await engine::Wait(kUncoverSeconds);
    engine::SetActive(LevelSelectPanel, false);
    engine::SetActive(MazeLevelSelectPanel, false);
    engine::SetActive(ModeSelectPanel, false);
    co_await engine::Wait(kLionPanelSeconds);
    // The panel is shown before the roster is told to select lion 0, so the way in starts from the
    // first lion and not from the last one viewed.
    SetLionPanelShown(true);
    if (auto* roster = LionSelectionController::instance.Get())
        roster->selectLionBtnWithoutSound(0);
    else
        engine::LogInfo("menu: no lion roster in this scene");
    // Career and maze offer their one interstitial here, free roam when play starts.
    if (engine::prefs().GetInt("CurrentMode") != kFreeRoamMode)
        if (auto* ads = services::AdsInappManager::instance.Get())
            ads->ShowInterstitialAfterBuffer(true, {}, 0.0f);
}

// Hiding only plays the tween group out and leaves the panel object active; a caller that needs it
// off must deactivate it after the tween, as Back_LevelDelay does after 0.8 s.
void MainMenuManager::SetLionPanelShown(bool shown) {
    PlayUIAnimation("lion", shown ? 1 : 0);
    if (shown) engine::SetActive(lionSelectPanel, true);
}

void MainMenuManager::Back_Mode() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(Back_ModeDelay());
}

// The mode panel returns after 0.8 + 1.0 + 0.3 + 0.4 = 2.5 s. Both level panels are switched off
// because the sequence doesn't know which grid was open.
engine::Sequence MainMenuManager::Back_ModeDelay() {
    PlayUIAnimation("level", 0);
    co_await engine::Wait(kPanelHideSeconds);
    StartTransition(2, kQuickRemove);
    co_await engine::Wait(kBackCoveredSeconds);
    StartTransition(3, kSlowRemove);
    co_await engine::Wait(kUncoverSeconds);
    engine::SetActive(LevelSelectPanel, false);
    engine::SetActive(MazeLevelSelectPanel, false);
    co_await engine::Wait(kModePanelSeconds);
    engine::SetActive(ModeSelectPanel, true);
    // The mode panel was hidden when a mode was chosen.
    PlayUIAnimation("mode", 1);
}

void MainMenuManager::Back_Level() {
    if (MoreThanOneFinger()) return;
    const int num = engine::prefs().GetInt("CurrentMode");
    // The range test relies on career being the lowest mode value and free roam the highest.
    // Without it a stray saved value would fall into the career branch of Back_LevelDelay.
    if (num < kCareerMode || num > kFreeRoamMode) {
        engine::LogInfo("menu: saved \"CurrentMode\" is {}; no way back", num);
        return;
    }
    ButtonSound();
    LogMenuEvent("LionSelection", "ButtonClick", "Back");
    StartSequence(Back_LevelDelay(num));
}

// The interstitial is requested first, so it has the 0.8 s panel hide and the 6 s loading cover in
// which to load before it is shown. Without an ads manager both the cover and its wait are
// skipped.
engine::Sequence MainMenuManager::Back_LevelDelay(int num) {
    if (auto* ads = services::AdsInappManager::instance.Get()) ads->RequestInterstitial(false);
    PlayUIAnimation("lion", 0);
    co_await engine::Wait(kPanelHideSeconds);
    engine::SetActive(lionSelectPanel, false);
    engine::SetActive(MazeLevelSelectPanel, false);
    engine::SetActive(LevelSelectPanel, false);
    if (services::AdsInappManager::instance) {
        ShowLoadingCover(true);
        co_await engine::Wait(kLoadingCoverSeconds);
        // The instance is looked up again because the sequence was suspended for 6 s and the
        // manager may have gone meanwhile. The cover is taken down either way.
        if (auto* ads = services::AdsInappManager::instance.Get())
            ads->ShowInterstitialAfterBuffer(true, {}, 0.0f);
        ShowLoadingCover(false);
    }
    co_await engine::Wait(kAfterAdSeconds);
    // Free roam has no level grid, so its way back is the mode panel; the other two return to the
    // grid they came from.
    if (num == kFreeRoamMode) {
        engine::SetActive(ModeSelectPanel, true);
        PlayUIAnimation("mode", 1);
    } else if (num == kMazeMode) {
        engine::SetActive(MazeLevelSelectPanel, true);
        // The button to the lions is hidden first and comes back only if the selection below finds
        // a playable level, so this must stay ahead of those calls.
        engine::SetActive(Gotolionselectionmaze, false);
    } else {
        engine::SetActive(LevelSelectPanel, true);
        engine::SetActive(GoTolionselection, false);
    }
    auto& prefs = engine::prefs();
    // Both grids are reselected whatever the mode, which moves each saved selection back to its
    // furthest level reached when that level can be played.
    LevelSelectionWithoutSound(prefs.GetInt("LevelUnlocked"));
    MazeLevelSelectWithoutSound(prefs.GetInt("MazeLevelUnlocked"));
}

void MainMenuManager::GoToGameplay() {
    if (MoreThanOneFinger()) return;
    auto& prefs = engine::prefs();
    // Ownership is read from the saved state here and not from the lion's isUnlocked, so the check
    // doesn't depend on the carousel having been refreshed.
    const bool owned = prefs.GetInt(engine::IndexedKey("lion", lionIndex)) == kOwned;
    if (!owned && !lionOnTrial) {
        engine::LogWarn("menu: lion {} is not owned and not lent; play not started", lionIndex);
        return;
    }
    // The trial is used up here, so one advertisement covers one start. The lion index is saved
    // before the sequence starts, because the play scene learns the choice from the saved state.
    lionOnTrial = false;
    ButtonSound();
    prefs.SetInt("CurrentLions", lionIndex);
    prefs.Save();
    StartSequence(Go_GP());
    PlayUIAnimation("lion", 0);
    LogMenuEvent("LionSelection", "ButtonClick", "GotoGamePlay");
}

// The 0.5 s wait lets the lion panel's hide tween, started by GoToGameplay, run before the
// advertisement or the scene change.
engine::Sequence MainMenuManager::Go_GP() {
    co_await engine::Wait(kPlayDelaySeconds);
    const int mode = engine::prefs().GetInt("CurrentMode");
    if (mode == kFreeRoamMode)
        if (auto* ads = services::AdsInappManager::instance.Get())
            ads->ShowInterstitialAfterBuffer(true, {}, 0.0f);
    // Career and free roam share one scene and maze has its own. A mode outside the three leaves
    // the pointer null, and the sequence ends before any load.
    const char* scene = nullptr;
    if (mode == kCareerMode || mode == kFreeRoamMode) scene = "MainGameCareer";
    if (mode == kMazeMode) scene = "MazeModeGame";
    if (!scene) {
        engine::LogInfo("menu: saved \"CurrentMode\" is {}; no play scene", mode);
        co_return;
    }
    if (!engine::scenes().HasScene(scene)) {
        // This build has no such scene yet: the lion panel comes back.
        engine::LogError("menu: scene \"{}\" is not in this build; play not started", scene);
        PlayUIAnimation("lion", 1);
        co_return;
    }
    // The scene name is handed to the transition, so the load is tied to it and not started
    // directly from here.
    StartTransition(2, kQuickRemove, scene);
}

void MainMenuManager::lionIncrement() {
    ButtonSound();
    for (const auto& lion : Lions) engine::SetActive(lion, false);
    // The index wraps and stays within 0 to 5: from 4 it goes to 5, from 5 it goes to 0.
    lionIndex = lionIndex + 1 >= kLionCount ? 0 : lionIndex + 1;
    ShowCarouselLion();
    // Only the steps that reach or leave an end need an arrow changed: arriving at lion 1 brings
    // the left arrow back, and arriving at lion 5 removes the right one.
    if (lionIndex == 1) engine::SetActive(LeftBtn, true);
    if (lionIndex == kLionCount - 1) engine::SetActive(RightBtn, false);
    SetVirualCamera();
    StartSequence(ChangeValue());
}

void MainMenuManager::lionDecrement() {
    ButtonSound();
    for (const auto& lion : Lions) engine::SetActive(lion, false);
    // Wraps the other way: from 0 to 5, otherwise one down.
    lionIndex = lionIndex <= 0 ? kLionCount - 1 : lionIndex - 1;
    ShowCarouselLion();
    if (lionIndex == 0) {
        engine::SetActive(LeftBtn, false);
        engine::SetActive(RightBtn, true);
    }
    // Index 4 is the step away from the last lion, where the right arrow had been hidden.
    if (lionIndex == kLionCount - 2) engine::SetActive(RightBtn, true);
    SetVirualCamera();
    StartSequence(ChangeValue());
}

// The lion steps onto the stage, and the roster shows it too: it strikes its attack pose, its
// roster button is marked, and a buy or a trial then concerns this lion.
void MainMenuManager::ShowCarouselLion() {
    // Both callers hide every lion first and leave lionIndex within 0 to 5, so only the upper
    // bound is tested, in case the scene lists fewer lions.
    if (lionIndex < static_cast<int>(Lions.size())) engine::SetActive(Lions[lionIndex], true);
    if (auto* roster = LionSelectionController::instance.Get())
        roster->selectLionBtnWithoutSound(lionIndex);
}

// The panel turns to the lion on show: its stats, its controls and the roster's badges.
void MainMenuManager::SetVirualCamera() {
    if (LionManager* lion = LionAt(lionIndex)) lion->SetVehicleStats();
    RefreshLions();
    LionlockingCheck();
}

// A beat after each flip; nothing waits on it.
engine::Sequence MainMenuManager::ChangeValue() {
    co_await engine::Wait(kFlipBeatSeconds);
}

void MainMenuManager::RefreshLions() {
    LionManager* lion = LionAt(lionIndex);
    if (!lion) return;
    // Ownership lives in the saved state: a lion bought or won since the menu was built may be
    // played, whatever the scene first said.
    lion->isUnlocked = engine::prefs().GetInt(engine::IndexedKey("lion", lionIndex)) == kOwned;
    // The lock and the buy button appear together and the select button only without them, so a
    // lion is offered either for sale or for play.
    engine::SetActive(LockImage, !lion->isUnlocked);
    engine::SetActive(BuyBtn, !lion->isUnlocked);
    engine::SetActive(SelectBtn, lion->isUnlocked);
}

// Returns null for an index out of range, an object that is gone or one without a LionManager, and
// logs each case. Callers must test the result.
LionManager* MainMenuManager::LionAt(int lion) {
    LionManager* found = nullptr;
    if (lion >= 0 && lion < static_cast<int>(Lions.size()))
        if (engine::GameObject* shown = Lions[lion].Get())
            found = shown->GetComponent<LionManager>();
    if (!found) engine::LogInfo("menu: no lion {} on the carousel", lion);
    return found;
}

// Sets both arrows from the index alone: lion 0 hides the left, lion 5 the right, and lion 3 shows
// both.
void MainMenuManager::UpdateCarouselArrows() {
    engine::SetActive(LeftBtn, lionIndex > 0);
    engine::SetActive(RightBtn, lionIndex < kLionCount - 1);
}

void MainMenuManager::LionlockingCheck() {
    for (const auto& button : LionsSELECTBTN) {
        SetChildActive(button, 3, true);
        SetInteractable(button.Get(), true);
    }
}

// Rejects a bad index before anything changes. A good one becomes lionIndex, which GoToGameplay
// later checks and saves.
void MainMenuManager::Selectlion(int currentlion) {
    if (currentlion < 0 || currentlion >= kLionCount) {
        engine::LogInfo("menu: no lion {}; nothing selected", currentlion);
        return;
    }
    for (const auto& button : LionsSELECTBTN) SetInteractable(button.Get(), true);
    lionIndex = currentlion;
    engine::prefs().Save();
    // The mark is cleared on every roster button first, so at most one carries it; a lion that
    // isn't owned gets none.
    for (const auto& button : LionsSELECTBTN) SetChildActive(button, 2, false);
    engine::SetActive(SelectBtn, false);
    engine::SetActive(BuyBtn, false);
    engine::SetActive(LockImage, false);
    // An owned lion (1001) can be played; anything else is for sale.
    const int saved = engine::prefs().GetInt(engine::IndexedKey("lion", currentlion));
    if (saved == kOwned) {
        // The roster may hold fewer buttons than there are lions, so the mark is skipped when this
        // lion has no button, while the select button still appears.
        if (currentlion < static_cast<int>(LionsSELECTBTN.size()))
            SetChildActive(LionsSELECTBTN[currentlion], 2, true);
        engine::SetActive(SelectBtn, true);
    } else {
        engine::SetActive(BuyBtn, true);
        engine::SetActive(LockImage, true);
    }
    // The stats of the lion selected, not of whichever lion the scene lists first.
    if (LionManager* lion = LionAt(currentlion)) lion->SetVehicleStats();
    // A roster press can jump from lion 0 straight to 5, which the step-by-step arrow changes of
    // the carousel wouldn't cover, so both arrows are recomputed.
    UpdateCarouselArrows();
}

// Plays the lion group back in, returning the player to the lion panel beneath.
void MainMenuManager::CloseNotEnoughCoins() {
    if (MoreThanOneFinger()) return;
    engine::SetActive(NotEnoughCoinsPanel, false);
    ButtonSound();
    PlayUIAnimation("lion", 1);
}
