// The ways between the mode, level and lion panels, into play, and the lion carousel.
#include "core/GameMode.h"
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

constexpr float kPanelHideSeconds = 0.8f;
constexpr float kCoveredSeconds = 1.3f;
constexpr float kBackCoveredSeconds = 1.0f;
constexpr float kUncoverSeconds = 0.3f;
constexpr float kLionPanelSeconds = 1.0f;
constexpr float kModePanelSeconds = 0.4f;
constexpr float kAfterAdSeconds = 0.25f;
constexpr float kLoadingCoverSeconds = 6.0f;
constexpr float kPlayDelaySeconds = 0.5f;
constexpr float kQuickRemove = 0.1f;
constexpr float kSlowRemove = 1.0f;

void SetInteractable(engine::GameObject* object, bool interactable) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::ui::Button>())
        button->interactable = interactable;
}

}  // namespace

engine::Sequence MainMenuManager::Go_LS(int mode) {
    RestartTween(bg1);
    StartTransition(0, kQuickRemove);
    co_await engine::Wait(1.4f);
    engine::SetActive(ModeSelectPanel, false);
    StartTransition(1, kSlowRemove);
    co_await engine::Wait(0.15f);
    auto& prefs = engine::prefs();
    if (mode == kCareerMode) {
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

void MainMenuManager::golion() {
    Go_Lions();
}

void MainMenuManager::Go_Lions() {
    StartSequence(Go_LionsSteps());
}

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

void MainMenuManager::SetLionPanelShown(bool shown) {
    PlayUIAnimation("lion", shown ? 1 : 0);
    if (shown) engine::SetActive(lionSelectPanel, true);
}

void MainMenuManager::Back_Mode() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(Back_ModeDelay());
}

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
    if (num < kCareerMode || num > kFreeRoamMode) {
        engine::LogInfo("menu: saved \"CurrentMode\" is {}; no way back", num);
        return;
    }
    ButtonSound();
    LogMenuEvent("LionSelection", "ButtonClick", "Back");
    StartSequence(Back_LevelDelay(num));
}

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
        if (auto* ads = services::AdsInappManager::instance.Get())
            ads->ShowInterstitialAfterBuffer(true, {}, 0.0f);
        ShowLoadingCover(false);
    }
    co_await engine::Wait(kAfterAdSeconds);
    if (num == kFreeRoamMode) {
        engine::SetActive(ModeSelectPanel, true);
        PlayUIAnimation("mode", 1);
    } else if (num == kMazeMode) {
        engine::SetActive(MazeLevelSelectPanel, true);
        engine::SetActive(Gotolionselectionmaze, false);
    } else {
        engine::SetActive(LevelSelectPanel, true);
        engine::SetActive(GoTolionselection, false);
    }
    auto& prefs = engine::prefs();
    LevelSelectionWithoutSound(prefs.GetInt("LevelUnlocked"));
    MazeLevelSelectWithoutSound(prefs.GetInt("MazeLevelUnlocked"));
}

void MainMenuManager::GoToGameplay() {
    if (MoreThanOneFinger()) return;
    auto& prefs = engine::prefs();
    const bool owned = prefs.GetInt(engine::IndexedKey("lion", lionIndex)) == kOwned;
    if (!owned && !lionOnTrial) {
        engine::LogWarn("menu: lion {} is not owned and not lent; play not started", lionIndex);
        return;
    }
    lionOnTrial = false;
    ButtonSound();
    prefs.SetInt("CurrentLions", lionIndex);
    prefs.Save();
    StartSequence(Go_GP());
    PlayUIAnimation("lion", 0);
    LogMenuEvent("LionSelection", "ButtonClick", "GotoGamePlay");
}

engine::Sequence MainMenuManager::Go_GP() {
    co_await engine::Wait(kPlayDelaySeconds);
    const int mode = engine::prefs().GetInt("CurrentMode");
    if (mode == kFreeRoamMode)
        if (auto* ads = services::AdsInappManager::instance.Get())
            ads->ShowInterstitialAfterBuffer(true, {}, 0.0f);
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
    StartTransition(2, kQuickRemove, scene);
}

void MainMenuManager::lionIncrement() {
    ButtonSound();
    lionIndex = lionIndex + 1 >= kLionCount ? 0 : lionIndex + 1;
    StartCarouselSelection();
}

void MainMenuManager::lionDecrement() {
    ButtonSound();
    lionIndex = lionIndex <= 0 ? kLionCount - 1 : lionIndex - 1;
    StartCarouselSelection();
}

// The arrows show the lion through the roster, so the name, bars, price and buttons always
// belong to the lion that play would use.
void MainMenuManager::StartCarouselSelection() {
    if (auto* roster = LionSelectionController::instance.Get()) roster->selectLionBtn(lionIndex);
    UpdateCarouselArrows();
    LionlockingCheck();
}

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

void MainMenuManager::Selectlion(int currentlion) {
    if (currentlion < 0 || currentlion >= kLionCount) {
        engine::LogInfo("menu: no lion {}; nothing selected", currentlion);
        return;
    }
    for (const auto& button : LionsSELECTBTN) SetInteractable(button.Get(), true);
    lionIndex = currentlion;
    engine::prefs().Save();
    for (const auto& button : LionsSELECTBTN) SetChildActive(button, 2, false);
    engine::SetActive(SelectBtn, false);
    engine::SetActive(BuyBtn, false);
    engine::SetActive(LockImage, false);
    const int saved = engine::prefs().GetInt(engine::IndexedKey("lion", currentlion));
    if (saved == kOwned) {
        if (currentlion < static_cast<int>(LionsSELECTBTN.size()))
            SetChildActive(LionsSELECTBTN[currentlion], 2, true);
        engine::SetActive(SelectBtn, true);
    } else {
        engine::SetActive(BuyBtn, true);
        engine::SetActive(LockImage, true);
    }
    UpdateCarouselArrows();
}

void MainMenuManager::CloseNotEnoughCoins() {
    if (MoreThanOneFinger()) return;
    engine::SetActive(NotEnoughCoinsPanel, false);
    ButtonSound();
    PlayUIAnimation("lion", 1);
}
