// The menu's operations by name, for scene bindings, the reward pop-up and automation, and
// the grants of the menu's rewarded advertisements.
#include "menu/LionSelectionController.h"
#include "menu/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "services/RewardDispatch.h"

// Makes the listed methods callable by name. The names follow the methods' own spelling, odd
// capitals included, so renaming a method here also changes what bindings must ask for.
// OpenStoreSteps is not listed, so a shop opened by name goes through an opener with its finger
// test and sound.
SAVANNA_REGISTER(MainMenuManager) {
    using M = MainMenuManager;
    // The manager is given as a lookup and not as a pointer, so it need not exist yet when the
    // operations are registered.
    r.Instance([] { return M::instance.Get(); })
        .SAVANNA_OP(GetAllCoins)
        .SAVANNA_OP(AddAmount)
        .SAVANNA_OP(PlayUIAnimation)
        .SAVANNA_OP(Playbtn)
        .SAVANNA_OP(Back_Menu)
        .SAVANNA_OP(ExitPanelOpen)
        .SAVANNA_OP(ExitPanelClose)
        .SAVANNA_OP(ExitPanelCloseAfterAd)
        .SAVANNA_OP(QuitGame)
        .SAVANNA_OP(OpenAcheivement)
        .SAVANNA_OP(CloseAcheivement)
        .SAVANNA_OP(closeAcheivementAfterAd)
        .SAVANNA_OP(ShowOpenRateus)
        .SAVANNA_OP(StarSelected)
        .SAVANNA_OP(RateUsFunction)
        .SAVANNA_OP(CloseRateUs)
        .SAVANNA_OP(RateusAfterAd)
        .SAVANNA_OP(MoreGames)
        .SAVANNA_OP(PrivacyPolicy)
        .SAVANNA_OP(GoToInApp)
        .SAVANNA_OP(WatchRewardedGetinto100Coins)
        .SAVANNA_OP(LionsSelectionFromWatch)
        .SAVANNA_OP(OpenSetting)
        .SAVANNA_OP(CloseSetting)
        .SAVANNA_OP(GotoModeSelect)
        .SAVANNA_OP(ModeUnlockAll)
        .SAVANNA_OP(CloseAlertPopup)
        .SAVANNA_OP(ShowAdForModeUnlocked)
        .SAVANNA_OP(ModeFormRewarded)
        .SAVANNA_OP(LockingCheckLevel)
        .SAVANNA_OP(LockingCheckMazelevel)
        .SAVANNA_OP(LevelSelection)
        .SAVANNA_OP(LevelSelectionWithoutSound)
        .SAVANNA_OP(MazeLevelSelect)
        .SAVANNA_OP(MazeLevelSelectWithoutSound)
        .SAVANNA_OP(WatchAdToUnlock)
        .SAVANNA_OP(MazeWatchAdToUnlock)
        .SAVANNA_OP(WatchAdToPlay)
        .SAVANNA_OP(MazeWatchAdToPlay)
        .SAVANNA_OP(Gotobusselectionbtn)
        .SAVANNA_OP(GotobusselectionbtnMaze)
        .SAVANNA_OP(golion)
        .SAVANNA_OP(Go_Lions)
        .SAVANNA_OP(Back_Mode)
        .SAVANNA_OP(Back_Level)
        .SAVANNA_OP(GoToGameplay)
        .SAVANNA_OP(lionIncrement)
        .SAVANNA_OP(lionDecrement)
        .SAVANNA_OP(Selectlion)
        .SAVANNA_OP(LionlockingCheck)
        .SAVANNA_OP(CloseNotEnoughCoins)
        .SAVANNA_OP(OpenStore)
        .SAVANNA_OP(OpenStoreFromMode)
        .SAVANNA_OP(OpenStoreFromLevel)
        .SAVANNA_OP(OpenStoreFromLionSelection)
        .SAVANNA_OP(OpenStoreFromNotEnoughCoins)
        .SAVANNA_OP(OpenStoreFromDailyReward)
        .SAVANNA_OP(OpenStoreFromAchievement);
}

// The lion panel's operations belong to a separate component, so they are registered with its own
// instance lookup and not through the menu manager.
SAVANNA_REGISTER(LionSelectionController) {
    using L = LionSelectionController;
    r.Instance([] { return L::instance.Get(); })
        .SAVANNA_OP(lockBuses)
        .SAVANNA_OP(selectLionBtn)
        .SAVANNA_OP(selectLionBtnWithoutSound)
        .SAVANNA_OP(LionQualities)
        .SAVANNA_OP(BuyLion)
        .SAVANNA_OP(WatchAdTo_GetTrialOfLion);
}

// What a watched advertisement brings to the menu.
void MainMenuManager::ConnectRewards() {
    // Wraps the shared part of every connection. The grants below capture nothing, which lets them
    // convert to plain function pointers; the manager reaches them as a parameter instead. The
    // stored handler copies both this and grant, because connect's own parameters are gone by the
    // time an advertisement has been watched.
    auto connect = [this](const char* reason, void (*grant)(MainMenuManager&, int)) {
        rewardGrants_.Connect(*this, reason,
                              [this, grant](int argument) { grant(*this, argument); });
    };
    // The grant has no use for a number, so the argument is left unnamed, as in the mode and trial
    // grants.
    connect("MenuRewarded100Coins", [](MainMenuManager& m, int) { m.LionsSelectionFromWatch(); });
    // Here the argument is the level number: a reward that arrives with 5 calls
    // WatchAdToUnlock(5).
    connect("UnlockLevelsAd", [](MainMenuManager& m, int level) { m.WatchAdToUnlock(level); });
    connect("PlayLevelsAd", [](MainMenuManager& m, int level) { m.WatchAdToPlay(level); });
    // Maze levels have reasons of their own because the number alone would not tell maze level 5
    // from ordinary level 5.
    connect("MazeUnlockLevelsAd",
            [](MainMenuManager& m, int level) { m.MazeWatchAdToUnlock(level); });
    connect("MazePlayLevelsAd", [](MainMenuManager& m, int level) { m.MazeWatchAdToPlay(level); });
    // Calls the same method that is registered above by name, so both routes open the mode in the
    // same way.
    connect("ModeRewarded", [](MainMenuManager& m, int) { m.ModeFormRewarded(); });
    // The lion on show is lent for one level, though it stays locked.
    connect("watch_ad_lion_trial", [](MainMenuManager& m, int) {
        // The flag is set before GoToGameplay, so whatever that call starts already finds the lion
        // on trial.
        m.lionOnTrial = true;
        m.GoToGameplay();
    });
}
