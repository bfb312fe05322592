// Mode and level selection: the mode locks and their advertisement, the career and maze level
// grids with their faces, badges and offers, and the rewards those offers grant.
#include <algorithm>

#include "core/GameMode.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "services/AdsInappManager.h"
#include "ui/PopUpScript.h"

using namespace menu;
using game_mode::kCareerMode;
using game_mode::kFreeRoamMode;
using game_mode::kMazeMode;

namespace {

// A mode opens once the fourth level of the mode before it is playable.
constexpr int kLevelsBeforeNextMode = 2;
// These are child positions, so reordering a button's children in the scene would switch the wrong
// badge. Position 2 is the lock on a mode button but the play-once badge on a level button.
constexpr size_t kModeLockBadge = 2;
constexpr size_t kUnlockBadge = 1;
constexpr size_t kPlayOnceBadge = 2;
constexpr size_t kLockBadge = 3;
constexpr size_t kUnavailableBadge = 4;
// How long the alert stays active while its tween plays backwards.
constexpr float kAlertCloseSeconds = 0.5f;

// Counters start at 0, so a career counter of 3 means the fourth level is reached and opens maze,
// while 2 does not. The rewarded flag opens it whatever the counter says.
bool MazeModeOpen() {
    auto& prefs = engine::prefs();
    return prefs.GetInt("LevelUnlocked") > kLevelsBeforeNextMode ||
           prefs.GetInt("MazeModeFormRewarded") == kOwned;
}

// Follows the maze counter in the same way and doesn't ask whether maze itself is open, so the
// free mode flag is enough alone.
bool FreeModeOpen() {
    auto& prefs = engine::prefs();
    return prefs.GetInt("MazeLevelUnlocked") > kLevelsBeforeNextMode ||
           prefs.GetInt("FreeModeFormRewarded") == kOwned;
}

engine::ui::Shine* ShineOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::Shine>() : nullptr;
}

// Enabling also sets the shining flag, because StopShine may have cleared it earlier. Disabling
// leaves that flag as it was.
void EnableShine(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (auto* shine = ShineOf(object)) {
        shine->SetEnabled(enabled);
        if (enabled) shine->shining = true;
    }
}

void StopShine(const engine::Ref<engine::GameObject>& object) {
    if (auto* shine = ShineOf(object)) shine->shining = false;
}

// Replaces picture and colour together, so when several faces are set in a row the last one wins
// completely.
void SetFace(engine::GameObject* button, const LevelFace& face) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) {
        image->SetSprite(face.sprite);
        image->color = face.color;
    }
}

// A button without a child at this position is left alone, so a scene may omit badges.
void Badge(engine::GameObject* button, size_t index, bool on) {
    if (engine::GameObject* badge = ChildOf(button, index)) badge->SetActive(on);
}

// Takes a member pointer so both modes share the fallback: with no pop-up in the scene the mode
// still opens and only a log line is written.
void ShowModePopUp(void (PopUpScript::*popUp)()) {
    if (auto* popUps = PopUpScript::instance.Get())
        (popUps->*popUp)();
    else
        engine::LogInfo("menu: no pop-up in this scene; the mode opened without notice");
}

}  // namespace

// The keys, buttons and offers of one level grid.
struct MainMenuManager::LevelGrid {
    // Buttons and goToLions are references to the manager's own members, so a grid is built for
    // each call and must not outlive the manager.
    std::vector<ObjectRef>& buttons;
    const char* unlockedKey;
    const char* selectedKey;
    ObjectRef& goToLions;
    const char* unlockReason;
    const char* playReason;
    int lastLevel;
    const std::vector<std::string>* unavailable;  // career only

    // The saved counter is forced into 0 to lastLevel: -1 reads as 0, and a value past the end
    // reads as the last level. The saved value itself isn't changed.
    int Unlocked() const { return std::clamp(engine::prefs().GetInt(unlockedKey), 0, lastLevel); }
    // Null means there is no such button, either because the index is out of range or because the
    // object is gone.
    engine::GameObject* Button(int level) const {
        if (level < 0 || level >= static_cast<int>(buttons.size())) return nullptr;
        return buttons[level].Get();
    }
    // Null means nothing is known against the level: the grid has no list, the list is too short,
    // or the entry is empty. The pointer leads into the manager's list, so don't keep it past a
    // change to that list.
    const std::string* WhyUnavailable(int level) const {
        if (!unavailable || level < 0 || level >= static_cast<int>(unavailable->size()))
            return nullptr;
        const std::string& why = (*unavailable)[level];
        return why.empty() ? nullptr : &why;
    }
};

// Only ever opens modes; it never puts a lock badge back. It can run repeatedly, since the saved
// "showpopup" and "showpop" values keep each notice from appearing again.
void MainMenuManager::ModeUnlockAll() {
    auto& prefs = engine::prefs();
    if (MazeModeOpen()) {
        SetChildActive(MazeMode, kModeLockBadge, false);
        if (prefs.GetInt("showpopup") == 0) {
            prefs.SetInt("showpopup", 1);
            ShowModePopUp(&PopUpScript::MazeUnlockFreeGamePlay);
        }
        EnableShine(MazeMode, true);
        EnableShine(CareerMode, false);
        StopShine(CareerMode);
    }
    if (FreeModeOpen()) {
        SetChildActive(FreeMode, kModeLockBadge, false);
        if (prefs.GetInt("showpop") == 0) {
            prefs.SetInt("showpop", 1);
            ShowModePopUp(&PopUpScript::UnlockFreeGamePlay);
        }
        EnableShine(FreeMode, true);
        // Runs after the maze block, which may just have switched this shine on, so with both
        // modes open the shine ends on free mode alone.
        EnableShine(MazeMode, false);
    }
}

void MainMenuManager::GotoModeSelect(int ModeSelected) {
    if (auto* ads = Ads("loading an interstitial")) ads->RequestInterstitial(false);
    if (MoreThanOneFinger()) return;
    ButtonSound();
    // Saved even when the mode turns out to be locked, because ModeFormRewarded reads it to learn
    // which mode the advertisement was watched for.
    engine::prefs().SetInt("CurrentMode", ModeSelected);
    engine::prefs().Save();
    engine::SetActive(UnlockModeAlertPopup, false);
    switch (ModeSelected) {
        case kCareerMode:
            PlayUIAnimation("mode", 0);
            PanelName = "levelSelection";
            StartSequence(Go_LS(kCareerMode));
            break;
        case kMazeMode:
            // Tested on the press itself, so the lock holds whatever the badge shows. A locked
            // mode starts no animation or sequence.
            if (!MazeModeOpen()) {
                ShowAlert("UNLOCK 4 LEVELS OF CAREER MODE TO UNLOCK THIS MODE", true);
                return;
            }
            PlayUIAnimation("mode", 0);
            PanelName = "MazelevelSelection";
            StartSequence(Go_LS(kMazeMode));
            break;
        case kFreeRoamMode:
            if (!FreeModeOpen()) {
                ShowAlert("UNLOCK 4 LEVELS OF MAZE MODE TO UNLOCK THIS MODE", true);
                return;
            }
            PlayUIAnimation("mode", 0);
            // Free roam has no levels to choose, so it goes straight to the lions.
            StartSequence(Go_LionsSteps());
            break;
        default:
            break;
    }
}

void MainMenuManager::ShowAlert(const std::string& text, bool offersAdvertisement) {
    if (auto* label = UnlockModeAlertText.Get()) label->SetText(text);
    // One pop-up serves locked modes and unavailable levels, so the advertisement button is set
    // each time; otherwise it would keep the state of the previous alert.
    engine::SetActive(alertWatchButton, offersAdvertisement);
    engine::SetActive(UnlockModeAlertPopup, true);
    // The tween restarts after the pop-up is active, so the opening plays from its beginning each
    // time.
    RestartTween(alertpopup);
}

void MainMenuManager::CloseAlertPopup() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(alertpopupanim());
}

// The pop-up stays active for 0.5 s so the backwards tween can be seen; hiding it at once would
// cut the tween off.
engine::Sequence MainMenuManager::alertpopupanim() {
    PlayTweenBackwards(alertpopup);
    co_await engine::Wait(kAlertCloseSeconds);
    engine::SetActive(UnlockModeAlertPopup, false);
}

void MainMenuManager::ShowAdForModeUnlocked() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    // The request carries 0 and not the mode, so the reward depends on "CurrentMode" still holding
    // the locked mode that was pressed.
    if (auto* ads = Ads("the mode advertisement")) ads->FetchAndCheckRewardedAd("ModeRewarded", 0);
}

// Grants the mode only while its flag is still 0, so a second reward for the same mode shows no
// second notice and logs no second event.
void MainMenuManager::ModeFormRewarded() {
    CloseAlertPopup();
    auto& prefs = engine::prefs();
    const int mode = prefs.GetInt("CurrentMode");
    if (mode == kMazeMode && prefs.GetInt("MazeModeFormRewarded") == 0) {
        SetChildActive(MazeMode, kModeLockBadge, false);
        ShowModePopUp(&PopUpScript::MazeUnlockFreeGamePlay);
        // From here on MazeModeOpen is true whatever the career counter is; saving at once keeps
        // the reward if the game closes.
        prefs.SetInt("MazeModeFormRewarded", kOwned);
        prefs.Save();
        LogMenuEvent("ModeSelection", "ButtonClick", "MazeMode");
    } else if (mode == kFreeRoamMode && prefs.GetInt("FreeModeFormRewarded") == 0) {
        SetChildActive(FreeMode, kModeLockBadge, false);
        ShowModePopUp(&PopUpScript::UnlockFreeGamePlay);
        prefs.SetInt("FreeModeFormRewarded", kOwned);
        prefs.Save();
        LogMenuEvent("ModeSelection", "ButtonClick", "FreeGamePlayMode");
    }
}

// Levels below the counter look completed, the counter's level is the one to play, the next
// is offered for an unlock advertisement and the rest for one play each.
void MainMenuManager::RefreshLevelButtons(const LevelGrid& grid) {
    // With a counter of 3, levels 0 to 2 get UnlockSprits, level 3 gets playSprits, level 4 the
    // lock and unlock badges, and levels 5 and up the lock and play-once badges.
    const int unlocked = grid.Unlocked();
    for (int a = 0; a < static_cast<int>(grid.buttons.size()); ++a) {
        engine::GameObject* button = grid.buttons[a].Get();
        if (!button) continue;
        // All three badges are cleared first, so a level that has since been unlocked doesn't keep
        // its old ones.
        Badge(button, kUnlockBadge, false);
        Badge(button, kPlayOnceBadge, false);
        Badge(button, kLockBadge, false);
        if (a > unlocked) {
            SetFace(button, lockSprits);
            Badge(button, kLockBadge, true);
            Badge(button, kUnlockBadge, true);
            Badge(button, kPlayOnceBadge, false);
        }
        // Corrects the previous block for levels beyond the next one, so the two tests must stay
        // in this order.
        if (a > unlocked + 1) {
            Badge(button, kUnlockBadge, false);
            Badge(button, kPlayOnceBadge, true);
        }
        // Reached levels first get the playable face, then those below the counter are overwritten
        // with the completed one, leaving only the counter's level playable.
        if (a <= unlocked) SetFace(button, playSprits);
        if (a < unlocked) SetFace(button, UnlockSprits);
        if (grid.unavailable) {
            const bool unavailable = grid.WhyUnavailable(a) != nullptr;
            if (button->GetChild(kUnavailableBadge)) Badge(button, kUnavailableBadge, unavailable);
            // Nothing is offered for one play of a level that cannot be played.
            if (unavailable) Badge(button, kPlayOnceBadge, false);
            // Only a reached level changes its face; a locked one keeps its lock, and the next
            // level keeps its unlock badge.
            if (unavailable && a <= unlocked) SetFace(button, unavailableSprit);
        }
        // Every shine goes off here, so SelectLevel must light the chosen button after the
        // refresh.
        EnableShine(grid.buttons[a], false);
    }
}

// The values fill LevelGrid in field order. The keys and reasons are all plain strings, so two
// swapped ones would still compile and would read or write the wrong saved value.
MainMenuManager::LevelGrid MainMenuManager::CareerGrid() {
    return {LevelBtns,        "LevelUnlocked", "LevelSelected",  GoTolionselection,
            "UnlockLevelsAd", "PlayLevelsAd",  kLastCareerLevel, &levelUnavailable};
}

MainMenuManager::LevelGrid MainMenuManager::MazeGrid() {
    // The null list switches off every unavailable check for maze levels.
    return {MazeLevelBtns,        "MazeLevelUnlocked", "MazeLevelSelected", Gotolionselectionmaze,
            "MazeUnlockLevelsAd", "MazePlayLevelsAd",  kLastMazeLevel,      nullptr};
}

void MainMenuManager::LockingCheckLevel() {
    RefreshLevelButtons(CareerGrid());
}

void MainMenuManager::LockingCheckMazelevel() {
    RefreshLevelButtons(MazeGrid());
}

// A level whose file is missing or broken is never selected; a press says why.
bool MainMenuManager::RefuseUnavailable(const LevelGrid& grid, int level, bool tellPlayer) {
    const std::string* why = grid.WhyUnavailable(level);
    if (!why) return false;
    // Removes the way to the lions, so an earlier selection can't be carried into play while this
    // level is refused.
    engine::SetActive(grid.goToLions, false);
    // Levels are numbered from 0 in the code and from 1 for the player, so index 4 is announced as
    // level 5. The alert offers no advertisement, because watching one wouldn't make the level
    // playable.
    if (tellPlayer)
        ShowAlert("LEVEL " + std::to_string(level + 1) + " IS UNAVAILABLE: " + *why, false);
    return true;
}

// With a counter of 3, pressing level 2 selects it, level 4 asks for the unlock advertisement, and
// level 6 asks for the single-play one.
void MainMenuManager::SelectLevel(const LevelGrid& grid, int level, bool withSound) {
    engine::GameObject* button = grid.Button(level);
    if (!button || level > grid.lastLevel) {
        engine::LogInfo("menu: no button for level {}; nothing selected", level);
        return;
    }
    // Restores the previously selected button's face and turns off its shine before the new one is
    // marked.
    RefreshLevelButtons(grid);
    EnableShine(grid.buttons[level], true);
    const int unlocked = grid.Unlocked();
    if (level > unlocked) {
        const bool next = level == unlocked + 1;
        if (next) engine::SetActive(grid.goToLions, false);
        // The unlock stays on offer for a level that cannot be played yet, so the levels
        // after it can still be reached.
        if (next || !RefuseUnavailable(grid, level, withSound)) {
            if (auto* ads = Ads("the level advertisement"))
                ads->FetchAndCheckRewardedAd(next ? grid.unlockReason : grid.playReason, level);
        }
    } else if (!RefuseUnavailable(grid, level, withSound)) {
        // Only a reached and playable level gets this far, so a refused or locked press leaves the
        // saved selection as it was.
        engine::prefs().SetInt(grid.selectedKey, level);
        SetFace(button, Selectsprit);
        engine::SetActive(grid.goToLions, true);
        engine::prefs().Save();
    }
    if (withSound) ButtonSound();
}

void MainMenuManager::LevelSelection(int selectedLevel) {
    if (MoreThanOneFinger()) return;
    PlayUIAnimation("lion", 1);
    RestartTween(bg1);
    SelectLevel(CareerGrid(), selectedLevel, true);
}

// Used when the code selects a level itself. It skips the finger check, and passing false also
// keeps RefuseUnavailable from raising its alert when a panel merely opens.
void MainMenuManager::LevelSelectionWithoutSound(int selectedLevel) {
    PlayUIAnimation("lion", 1);
    RestartTween(bg1);
    SelectLevel(CareerGrid(), selectedLevel, false);
}

void MainMenuManager::MazeLevelSelect(int MazeselectedLevel) {
    if (MoreThanOneFinger()) return;
    SelectLevel(MazeGrid(), MazeselectedLevel, true);
}

void MainMenuManager::MazeLevelSelectWithoutSound(int MazeselectedLevel) {
    // Returning panels pass the saved counter, so a value past the last maze level selects nothing
    // and is only logged.
    SelectLevel(MazeGrid(), MazeselectedLevel, false);
}

// The advertisement names the level it unlocks: the counter moves to it, never past the last
// level and never back.
void MainMenuManager::WatchAdToUnlock(int level) {
    auto& prefs = engine::prefs();
    const int unlocked = CareerGrid().Unlocked();
    // With a counter of 3, a reward for level 4 stores 4, while a late one for level 2 leaves 3.
    prefs.SetInt("LevelUnlocked", std::max(unlocked, std::clamp(level, 0, kLastCareerLevel)));
    prefs.Save();
    LockingCheckLevel();
    // The career counter also opens maze mode, so a step from 2 to 3 removes the maze lock
    // straight away.
    ModeUnlockAll();
}

void MainMenuManager::MazeWatchAdToUnlock(int level) {
    auto& prefs = engine::prefs();
    const int unlocked = MazeGrid().Unlocked();
    // The level is clamped before the comparison, so an index beyond the grid can raise the
    // counter to kLastMazeLevel at most.
    prefs.SetInt("MazeLevelUnlocked", std::max(unlocked, std::clamp(level, 0, kLastMazeLevel)));
    prefs.Save();
    LockingCheckMazelevel();
}

namespace {

// The play-once pop-up starts the way to the lions when it is closed; starting it here as
// well would run the whole way twice.
bool PlayOncePopUpLeadsOn() {
    // Every condition must hold, including the pop-up being visible now. If one fails, the caller
    // starts the way to the lions itself.
    auto* popUps = PopUpScript::instance.Get();
    return popUps && popUps->popUpPanel && popUps->popUpPanel->activeSelf() &&
           engine::prefs().GetInt("Rewrdedunlocklevel") == 1;
}

}  // namespace

// Stores the level as selected without moving "LevelUnlocked", so it stays locked in the grid
// after this play. The availability check comes before anything is saved, and a refusal tells the
// player why.
void MainMenuManager::WatchAdToPlay(int i) {
    if (!CareerGrid().Button(i) || RefuseUnavailable(CareerGrid(), i, true)) return;
    engine::prefs().SetInt("LevelSelected", i);
    engine::prefs().Save();
    if (!PlayOncePopUpLeadsOn()) StartSequence(Go_LionsSteps());
}

// The maze counterpart needs only the button check, since its grid has no list of unavailable
// levels.
void MainMenuManager::MazeWatchAdToPlay(int i) {
    if (!MazeGrid().Button(i)) return;
    engine::prefs().SetInt("MazeLevelSelected", i);
    engine::prefs().Save();
    ButtonSound();
    if (!PlayOncePopUpLeadsOn()) StartSequence(Go_LionsSteps());
}
