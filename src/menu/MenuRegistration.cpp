// The menu's operations by name, for scene bindings, the reward pop-up and automation, and
// the grants of the menu's rewarded advertisements.
#include "menu/LionSelectionController.h"
#include "menu/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "services/RewardDispatch.h"

SAVANNA_REGISTER(MainMenuManager) {
    using M = MainMenuManager;
    r.Instance([] { return M::instance.Get(); })
        .Op("GetAllCoins", &M::GetAllCoins)
        .Op("AddAmount", &M::AddAmount)
        .Op("PlayUIAnimation", &M::PlayUIAnimation)
        .Op("Playbtn", &M::Playbtn)
        .Op("Back_Menu", &M::Back_Menu)
        .Op("ExitPanelOpen", &M::ExitPanelOpen)
        .Op("ExitPanelClose", &M::ExitPanelClose)
        .Op("ExitPanelCloseAfterAd", &M::ExitPanelCloseAfterAd)
        .Op("QuitGame", &M::QuitGame)
        .Op("OpenAcheivement", &M::OpenAcheivement)
        .Op("CloseAcheivement", &M::CloseAcheivement)
        .Op("closeAcheivementAfterAd", &M::closeAcheivementAfterAd)
        .Op("ShowOpenRateus", &M::ShowOpenRateus)
        .Op("StarSelected", &M::StarSelected)
        .Op("RateUsFunction", &M::RateUsFunction)
        .Op("CloseRateUs", &M::CloseRateUs)
        .Op("RateusAfterAd", &M::RateusAfterAd)
        .Op("MoreGames", &M::MoreGames)
        .Op("PrivacyPolicy", &M::PrivacyPolicy)
        .Op("GoToInApp", &M::GoToInApp)
        .Op("WatchRewardedGetinto100Coins", &M::WatchRewardedGetinto100Coins)
        .Op("LionsSelectionFromWatch", &M::LionsSelectionFromWatch)
        .Op("OpenSetting", &M::OpenSetting)
        .Op("CloseSetting", &M::CloseSetting)
        .Op("GotoModeSelect", &M::GotoModeSelect)
        .Op("ModeUnlockAll", &M::ModeUnlockAll)
        .Op("CloseAlertPopup", &M::CloseAlertPopup)
        .Op("ShowAdForModeUnlocked", &M::ShowAdForModeUnlocked)
        .Op("ModeFormRewarded", &M::ModeFormRewarded)
        .Op("LockingCheckLevel", &M::LockingCheckLevel)
        .Op("LockingCheckMazelevel", &M::LockingCheckMazelevel)
        .Op("LevelSelection", &M::LevelSelection)
        .Op("LevelSelectionWithoutSound", &M::LevelSelectionWithoutSound)
        .Op("MazeLevelSelect", &M::MazeLevelSelect)
        .Op("MazeLevelSelectWithoutSound", &M::MazeLevelSelectWithoutSound)
        .Op("WatchAdToUnlock", &M::WatchAdToUnlock)
        .Op("MazeWatchAdToUnlock", &M::MazeWatchAdToUnlock)
        .Op("WatchAdToPlay", &M::WatchAdToPlay)
        .Op("MazeWatchAdToPlay", &M::MazeWatchAdToPlay)
        .Op("Gotobusselectionbtn", &M::Gotobusselectionbtn)
        .Op("GotobusselectionbtnMaze", &M::GotobusselectionbtnMaze)
        .Op("golion", &M::golion)
        .Op("Go_Lions", &M::Go_Lions)
        .Op("Back_Mode", &M::Back_Mode)
        .Op("Back_Level", &M::Back_Level)
        .Op("GoToGameplay", &M::GoToGameplay)
        .Op("lionIncrement", &M::lionIncrement)
        .Op("lionDecrement", &M::lionDecrement)
        .Op("Selectlion", &M::Selectlion)
        .Op("LionlockingCheck", &M::LionlockingCheck)
        .Op("CloseNotEnoughCoins", &M::CloseNotEnoughCoins)
        .Op("OpenStore", &M::OpenStore)
        .Op("OpenStoreFromMode", &M::OpenStoreFromMode)
        .Op("OpenStoreFromLevel", &M::OpenStoreFromLevel)
        .Op("OpenStoreFromLionSelection", &M::OpenStoreFromLionSelection)
        .Op("OpenStoreFromNotEnoughCoins", &M::OpenStoreFromNotEnoughCoins)
        .Op("OpenStoreFromDailyReward", &M::OpenStoreFromDailyReward)
        .Op("OpenStoreFromAchievement", &M::OpenStoreFromAchievement);
}

SAVANNA_REGISTER(LionSelectionController) {
    using L = LionSelectionController;
    r.Instance([] { return L::instance.Get(); })
        .Op("lockBuses", &L::lockBuses)
        .Op("selectLionBtn", &L::selectLionBtn)
        .Op("selectLionBtnWithoutSound", &L::selectLionBtnWithoutSound)
        .Op("LionQualities", &L::LionQualities)
        .Op("BuyLion", &L::BuyLion)
        .Op("WatchAdTo_GetTrialOfLion", &L::WatchAdTo_GetTrialOfLion);
}

namespace {

// A menu reward reaches the menu of the current scene; elsewhere it is lost with a log line.
void GrantInMenu(const char* reason, void (*grant)(MainMenuManager&, int), int argument) {
    if (MainMenuManager* menuManager = MainMenuManager::instance.Get())
        grant(*menuManager, argument);
    else
        engine::LogInfo("reward \"{}\": no menu in this scene; lost", reason);
}

void Connect(const char* reason, void (*grant)(MainMenuManager&, int)) {
    services::RewardDispatch::Connect(
        reason, [reason, grant](int argument) { GrantInMenu(reason, grant, argument); });
}

[[maybe_unused]] const bool kMenuRewardsConnected = [] {
    Connect("MenuRewarded100Coins", [](MainMenuManager& m, int) { m.LionsSelectionFromWatch(); });
    Connect("UnlockLevelsAd", [](MainMenuManager& m, int level) { m.WatchAdToUnlock(level); });
    Connect("PlayLevelsAd", [](MainMenuManager& m, int level) { m.WatchAdToPlay(level); });
    Connect("MazeUnlockLevelsAd",
            [](MainMenuManager& m, int level) { m.MazeWatchAdToUnlock(level); });
    Connect("MazePlayLevelsAd", [](MainMenuManager& m, int level) { m.MazeWatchAdToPlay(level); });
    Connect("ModeRewarded", [](MainMenuManager& m, int) { m.ModeFormRewarded(); });
    // The lion on show is lent for one level, though it stays locked.
    Connect("watch_ad_lion_trial", [](MainMenuManager& m, int) {
        m.lionOnTrial = true;
        m.GoToGameplay();
    });
    return true;
}();

}  // namespace
