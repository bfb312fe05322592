// The seven ways into the coin shop. Each remembers where it came from in PanelName (the level
// panels wrote theirs on the way in), so the shop's back button returns there.
#include "menu/MainMenuManager.h"
#include "menu/MenuSteps.h"
#include "menu/SettingsScript.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/AdsInappManager.h"

using namespace menu;

namespace {

// OpenStoreSteps takes the value as a plain int, since this enum is visible only in this source
// file.
enum Opener { kFromMenu, kFromMode, kFromLevel, kFromLion, kFromNotEnough, kFromDaily, kFromAch };

// The warning does not stop the caller: its sequence plays on, logs the opener and writes
// PanelName as usual.
void ShopOn() {
    if (auto* settings = SettingsScript::instance.Get())
        engine::SetActive(settings->storePanel, true);
    else
        engine::LogWarn("menu: no settings component; the coin shop cannot open");
}

void LogOpener(const char* label) {
    LogMenuEvent("MainMenu", "ButtonClick", label);
}

}  // namespace

// The finger test comes before the sound, so a press made with two fingers down is silent as well
// as ignored. The six openers below keep the same order and differ only in the value they pass.
void MainMenuManager::OpenStore() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromMenu));
}

void MainMenuManager::OpenStoreFromMode() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromMode));
}

void MainMenuManager::OpenStoreFromLevel() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromLevel));
}

void MainMenuManager::OpenStoreFromLionSelection() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromLion));
}

void MainMenuManager::OpenStoreFromNotEnoughCoins() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromNotEnough));
}

void MainMenuManager::OpenStoreFromDailyReward() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromDaily));
}

void MainMenuManager::OpenStoreFromAchievement() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(OpenStoreSteps(kFromAch));
}

// Each case moves the opener's panel out of the way, waits for the animation, then shows the shop.
// The PanelName strings are compared letter by letter in SettingsScript::storebackanim, so a
// spelling changed here must change there too.
engine::Sequence MainMenuManager::OpenStoreSteps(int opener) {
    switch (opener) {
        case kFromMenu:
            PlayUIAnimation("menu", 0);
            co_await engine::Wait(0.8f);
            ShopOn();
            co_await engine::Wait(0.8f);
            LogOpener("Store");
            PanelName = "menuSelection";
            break;
        case kFromMode:
            PlayUIAnimation("mode", 0);
            co_await engine::Wait(0.7f);
            ShopOn();
            PlayUIAnimation("mode", 1);
            co_await engine::Wait(0.8f);
            LogOpener("StoreFromMode");
            PanelName = "modeSelection";
            break;
        // The shop appears 0.8 + 1.3 + 0.3 = 2.4 seconds after the press. This case serves both
        // the ordinary and the maze levels, so it hides both panels and leaves PanelName alone:
        // its value tells the way back which of the two to show again.
        case kFromLevel:
            PlayUIAnimation("level", 0);
            co_await engine::Wait(0.8f);
            StartTransition(2, 0.1f);
            co_await engine::Wait(1.3f);
            StartTransition(3, 1.0f);
            co_await engine::Wait(0.3f);
            engine::SetActive(LevelSelectPanel, false);
            engine::SetActive(MazeLevelSelectPanel, false);
            ShopOn();
            co_await engine::Wait(0.8f);
            // LogMenuEvent makes the same test but writes a log line when there is no ad manager;
            // testing first keeps this case silent.
            if (services::AdsInappManager::instance) LogOpener("StoreFromLevel");
            break;
        // The "not enough coins" box may be open over the lions, so it slides back too. Both
        // panels are switched off only after the wait, because hiding them earlier would cut their
        // animations short.
        case kFromLion:
            PlayUIAnimation("lion", 0);
            PlayTweenBackwards(notEnoughCoinContainer);
            co_await engine::Wait(0.8f);
            ShopOn();
            engine::SetActive(NotEnoughCoinsPanel, false);
            engine::SetActive(lionSelectPanel, false);
            LogOpener("StoreFromLionSelection");
            PanelName = "lionSelection";
            break;
        // PanelName is not written here, so the shop's back button returns to whichever panel was
        // recorded last.
        case kFromNotEnough:
            PlayTweenBackwards(notenoughcoinspopup);
            co_await engine::Wait(0.8f);
            engine::SetActive(NotEnoughCoinsPanel, false);
            ShopOn();
            LogOpener("StoreFromNotEnoughCoinsPanel");
            break;
        // The reward panel is switched off once its second of animation is over, and the way back
        // switches it on again.
        case kFromDaily:
            PlayUIAnimation("DailyReward", 0);
            co_await engine::Wait(1.0f);
            engine::SetActive(dailyRewardPanel, false);
            PlayUIAnimation("menu", 0);
            ShopOn();
            co_await engine::Wait(0.8f);
            LogOpener("StoreFromDailyReward");
            PanelName = "Rewardpanel";
            break;
        // The group fades first and the panel goes off after it; storebackanim undoes this in
        // reverse, panel on and then Show.
        case kFromAch:
            if (auto* group = Achievementanimation.Get()) group->Hide();
            co_await engine::Wait(0.8f);
            engine::SetActive(AcheivementPanel, false);
            ShopOn();
            co_await engine::Wait(0.8f);
            LogOpener("StoreFromAchievement");
            PanelName = "AchievementPanel";
            break;
        default:
            break;
    }
}
