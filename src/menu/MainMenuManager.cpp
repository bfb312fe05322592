// The menu's start-up, the coin labels, tween groups and transitions, and the panels opened
// from the main panel: the exit question, achievements, rate-us, settings and the links.
#include "menu/MainMenuManager.h"

#include <algorithm>
#include <optional>

#include "menu/LionSelectionController.h"
#include "menu/MenuSteps.h"
#include "menu/SettingsScript.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "services/AdsInappManager.h"
#include "services/MenuLink.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpManager.h"

using namespace menu;

namespace {

constexpr float kMenuHideSeconds = 1.0f;
constexpr float kPanelSwapSeconds = 0.8f;
constexpr float kBannerSettleSeconds = 0.2f;
constexpr float kBackToMenuSeconds = 0.25f;
constexpr int kStarCount = 5;
constexpr int kStarsKeptOnOpen = 2;  // stars 1 and 2 keep their picture when the panel opens

// A value outside its range is held to the nearer end, or set to `fallback` when given.
void HoldRange(const char* key, int low, int high, std::optional<int> fallback = std::nullopt) {
    auto& prefs = engine::prefs();
    const int value = prefs.GetInt(key);
    // A value on either limit counts as inside, and a value inside is neither logged nor written.
    if (value >= low && value <= high) return;
    // The clamp is evaluated even when a fallback is given, so low must not exceed high in either
    // case. Coins saved as -50 become 0 through the clamp; with fallback 0, a lion index past the
    // end goes to 0 instead of to the last lion, which may not be owned.
    const int repaired = fallback.value_or(std::clamp(value, low, high));
    engine::LogWarn("menu: saved \"{}\" was {}, outside {}..{}; using {}", key, value, low, high,
                    repaired);
    prefs.SetInt(key, repaired);
}

}  // namespace

// Publishes the instance and connects the menu to its rewards. The callbacks hold a plain pointer
// to this object, so they may be called only while it lives.
void MainMenuManager::Awake() {
    instance = this;
    ConnectRewards();
    // The reward panels over the menu reach its animations and coins through the link.
    services::menu_link::ConnectMenu(
        *this, {[this](const std::string& panel, int number) { PlayUIAnimation(panel, number); },
                [this](int amount) { AddAmount(amount); }});
}

// Builds the menu from the saved data. The repair comes before the coin labels are filled, or they
// would show a damaged amount, and the save comes late enough to include the repaired values and
// the first lion's ownership.
void MainMenuManager::Start() {
    // The panel sequences below use engine::Wait rather than WaitReal, so a clock still stopped
    // would leave them hanging halfway.
    engine::gameTime().timeScale = 1.0f;
    engine::prefs().SetInt("lion0", kOwned);
    RepairSavedValues();
    GetAllCoins();
    LionlockingCheck();
    LockingCheckLevel();
    LockingCheckMazelevel();
    ModeUnlockAll();
    if (auto* music = MusicManagerScript::instance.Get()) music->MenuSound();
    engine::prefs().Save();
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->ShowBanner();
        ads->RequestInterstitial(false);
    }
    UpdateSceneAudioSource(engine::prefs().GetFloat("Sound"));
}

// A damaged store still gives a sane menu; the repaired values are saved with the start-up.
void MainMenuManager::RepairSavedValues() {
    HoldRange("Coins", 0, kMaxCoins);
    HoldRange("LevelUnlocked", 0, kLastCareerLevel);
    HoldRange("MazeLevelUnlocked", 0, kLastMazeLevel);
    HoldRange("CurrentLions", 0, kLionCount - 1, 0);  // the first lion is always owned
    // Starts at 1 because Start has just written lion 0 as owned. A stray 1 is reset to 0, which
    // agrees with LionSelectionController::Owned, where a value other than kOwned means locked.
    for (int lion = 1; lion < kLionCount; ++lion) {
        const std::string key = engine::IndexedKey("lion", lion);
        const int value = engine::prefs().GetInt(key);
        if (value == 0 || value == kOwned) continue;
        engine::LogWarn("menu: saved \"{}\" was {}, neither 0 nor {}; the lion is locked", key,
                        value, kOwned);
        engine::prefs().SetInt(key, 0);
    }
}

void MainMenuManager::LateUpdate() {
    // The labels are polled here, so code that changes the coins does not have to tell them.
    GetAllCoins();
}

void MainMenuManager::GetAllCoins() {
    const std::string coins = std::to_string(Coins());
    // A label is rewritten only when its text differs, which keeps this per-frame call cheap while
    // the coins stand still. The label on the settings panel is reached through its own instance.
    for (const auto& label : AllCoinsTxt)
        if (auto* text = label.Get(); text && text->text != coins) text->SetText(coins);
    if (auto* settings = SettingsScript::instance.Get())
        if (auto* text = settings->Storetext.Get(); text && text->text != coins)
            text->SetText(coins);
}

void MainMenuManager::AddAmount(int amount) {
    ChangeCoins(amount);
}

// A volume outside 0..1 is held to the nearer end, so 1.4 plays at 1.0; empty entries are passed
// over.
void MainMenuManager::UpdateSceneAudioSource(float SoundNum) {
    for (const auto& source : AllAudioSource)
        if (auto* s = source.Get()) s->volume = std::clamp(SoundNum, 0.0f, 1.0f);
}

// Maps a panel name to its tween groups: 0 hides, 1 shows, and other numbers do nothing. Names are
// matched exactly, capitals included, so "DailyReward" works while "dailyreward" is silently
// ignored. Switching the panel objects on and off is left to the callers.
void MainMenuManager::PlayUIAnimation(const std::string& PanelName, int AnimationNumber) {
    if (AnimationNumber != 0 && AnimationNumber != 1) return;
    const bool show = AnimationNumber == 1;
    auto play = [show](const GroupRef& group) {
        if (auto* g = group.Get()) show ? g->Show() : g->Hide();
    };
    if (PanelName == "menu") {
        play(MenuAnimation);
    } else if (PanelName == "mode") {
        play(ModeAnimation);
    } else if (PanelName == "level") {
        if (show) return;  // the level panels are shown by their own sequences
        play(LevelSelectAnimation);
        play(Mazelevelcontaineranim);
    } else if (PanelName == "lion") {
        play(lionAnimation);
    } else if (PanelName == "DailyReward") {
        play(dailyrewardcontainer);
    }
}

// Plays the transition at `index` and passes on the scene to load with it; an empty scene name
// gives the effect alone.
void MainMenuManager::StartTransition(int index, float removeAfter,
                                      const std::string& sceneToLoad) {
    if (index < 0 || index >= static_cast<int>(transitionsprofile.size())) {
        engine::LogInfo("menu: no screen transition {}; skipped", index);
        // A missing transition drops the effect but not the navigation, otherwise a bad index
        // would leave the player in the current scene.
        if (!sceneToLoad.empty()) engine::scenes().LoadScene(sceneToLoad);
        return;
    }
    engine::ui::TransitionRequest request;
    request.profile = transitionsprofile[index].profile;
    request.duration = transitionsprofile[index].duration;
    request.removeAfter = removeAfter;
    if (!sceneToLoad.empty()) request.sceneToLoad = sceneToLoad;
    engine::ui::ScreenTransition::Play(engine::world(), std::move(request));
}

// A press made with more than one finger down is dropped, here and in many handlers below, which
// keeps two buttons hit together from starting competing sequences.
void MainMenuManager::Playbtn() {
    if (MoreThanOneFinger()) return;
    StartSequence(Go_MS());
    ButtonSound();
    LogMenuEvent("MainMenu", "ButtonClick", "Play");
}

// Swaps the main panel for the mode panel: hide for 1 s, switch off, place the advertisements,
// settle for 0.2 s, show the modes. The mode panel thus arrives after about 1.2 s with an ad
// manager and after 1 s without one.
engine::Sequence MainMenuManager::Go_MS() {
    PlayUIAnimation("menu", 0);
    co_await engine::Wait(kMenuHideSeconds);
    engine::SetActive(MenuPanel, false);
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->ShowInterstitialAfterBuffer(true, {}, 0.0f);
        ads->HideMREC();
        ads->ShowBanner();
        co_await engine::Wait(kBannerSettleSeconds);
    }
    engine::SetActive(ModeSelectPanel, true);
    PlayUIAnimation("mode", 1);
}

void MainMenuManager::Back_Menu() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(Back_MenuDelay());
    LogMenuEvent("ModeSelection", "ButtonClick", "Back");
}

// The way back from Go_MS, with no advertisement in between. Showing the lion group here also
// undoes the hide that BuyLion performs when the coins do not suffice.
engine::Sequence MainMenuManager::Back_MenuDelay() {
    PlayUIAnimation("mode", 0);
    PlayUIAnimation("lion", 1);
    co_await engine::Wait(kBackToMenuSeconds);
    engine::SetActive(ModeSelectPanel, false);
    engine::SetActive(MenuPanel, true);
    // The main panel was hidden on the way out; without this it would come back empty.
    PlayUIAnimation("menu", 1);
}

// Runs a closing step behind an interstitial: cover up, six seconds' wait, advertisement, then
// afterAd as its callback. Without an ad manager afterAd runs at once, so panels still close. The
// cover is not taken down here, so a method passed in has to call ShowLoadingCover(false) itself,
// as the three current ones do.
engine::Sequence MainMenuManager::AdGatedClose(void (MainMenuManager::*afterAd)()) {
    if (!Ads("the interstitial before closing")) {
        (this->*afterAd)();
        co_return;
    }
    ShowLoadingCover(true);
    co_await engine::Wait(6.0f);
    // Looked up anew because the manager may have gone during the wait; the panel then closes
    // without an advertisement.
    auto* ads = services::AdsInappManager::instance.Get();
    if (!ads) {
        (this->*afterAd)();
        co_return;
    }
    ads->ShowInterstitialAfterBuffer(
        true, services::AdCallback(this, [this, afterAd] { (this->*afterAd)(); }), 0.0f);
}

// Opening trades the banner for the MREC, and ExitPanelCloseAfterAd trades them back, so a change
// to one side needs its match in the other.
void MainMenuManager::ExitPanelOpen() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    if (auto* ads = Ads("the exit panel's advertisements")) {
        ads->ShowMREC();
        ads->HideBanner();
    }
    LogMenuEvent("MainMenu", "ButtonClick", "Exit");
    StartSequence(ExitPanelAnim());
}

engine::Sequence MainMenuManager::ExitPanelAnim() {
    PlayUIAnimation("menu", 0);
    co_await engine::Wait(kPanelSwapSeconds);
    // Switched on after the main panel has had 0.8 s to leave, so that the two do not overlap.
    engine::SetActive(ExitPanel, true);
}

void MainMenuManager::ExitPanelClose() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    // The request goes out before AdGatedClose starts, so the six-second wait there also serves as
    // loading time.
    if (auto* ads = Ads("loading an interstitial")) ads->RequestInterstitial(false);
    StartSequence(AdGatedClose(&MainMenuManager::ExitPanelCloseAfterAd));
}

// Reached through AdGatedClose whether or not an advertisement was shown, so it must work for both
// cases and lift the cover first.
void MainMenuManager::ExitPanelCloseAfterAd() {
    ShowLoadingCover(false);
    PlayUIAnimation("menu", 1);
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideMREC();
        ads->ShowBanner();
    }
    engine::SetActive(ExitPanel, false);
}

// Leaves by loading the scene "Quit"; the process is not ended here.
void MainMenuManager::QuitGame() {
    ButtonSound();
    engine::scenes().LoadScene("Quit");
    LogMenuEvent("MainMenu", "ButtonClick", "ExitGame");
}

void MainMenuManager::OpenAcheivement() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(achievementanim());
}

engine::Sequence MainMenuManager::achievementanim() {
    PlayUIAnimation("menu", 0);
    co_await engine::Wait(kPanelSwapSeconds);
    // The panel is switched on before its group shows, and closeAchievementanim switches it off
    // 0.8 s after the group starts to hide, so the tween has an active panel both ways.
    engine::SetActive(AcheivementPanel, true);
    if (auto* group = Achievementanimation.Get()) group->Show();
    LogMenuEvent("MainMenu", "ButtonClick", "Acheivement");
}

void MainMenuManager::CloseAcheivement() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(AdGatedClose(&MainMenuManager::closeAcheivementAfterAd));
}

// AdGatedClose takes a plain void method, so this one lifts the cover and then starts the closing
// sequence separately.
void MainMenuManager::closeAcheivementAfterAd() {
    ShowLoadingCover(false);
    StartSequence(closeAchievementanim());
}

engine::Sequence MainMenuManager::closeAchievementanim() {
    if (auto* group = Achievementanimation.Get()) group->Hide();
    co_await engine::Wait(kPanelSwapSeconds);
    engine::SetActive(AcheivementPanel, false);
    PlayUIAnimation("menu", 1);
}

void MainMenuManager::ShowOpenRateus() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    StartSequence(oprnrateanim());
}

// Resets the rating panel before showing it. The rate and close buttons stay hidden until
// StarSelected brings them back, so picking a star comes first.
engine::Sequence MainMenuManager::oprnrateanim() {
    engine::SetActive(rateUsButton, false);
    engine::SetActive(CloseButton, false);
    // Of five stars, indices 2, 3 and 4 are emptied. RateusAfterAd fills 0 and 1 again on closing,
    // so the panel reopens with two lit.
    for (size_t i = kStarsKeptOnOpen; i < Stars.size(); ++i)
        if (auto* star = Stars[i].Get()) star->SetSprite(Empty);
    if (auto* animator = StarAnimator.Get()) {
        animator->SetEnabled(true);
        animator->Restart();
    }
    PlayUIAnimation("menu", 0);
    co_await engine::Wait(kPanelSwapSeconds);
    RestartTween(Rateuspanelanim);
    engine::SetActive(RateUsPanel, true);
    LogMenuEvent("MainMenu", "ButtonClick", "RateUs");
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideBanner();
        ads->ShowMREC();
    }
}

void MainMenuManager::StarSelected(int i) {
    ButtonSound();
    PlayTweenForward(rateUsButton);
    // The animator is rewound and switched off so that it does not play over the player's choice;
    // opening or closing the panel enables it again.
    if (auto* animator = StarAnimator.Get()) {
        animator->Rewind();
        animator->SetEnabled(false);
    }
    // Emptying the whole row first means that a lower choice after a higher one also puts out the
    // stars above it.
    for (size_t star = 0; star < Stars.size(); ++star) {
        if (auto* image = Stars[star].Get()) image->SetSprite(Empty);
        if (star >= kStarsKeptOnOpen && Stars[star])
            if (auto* glow = ChildOf(&Stars[star]->gameObject(), 0)) glow->SetActive(false);
    }
    // `i` counts from 0, so 2 lights three stars. The clamp turns -1 into none and 9 into five, or
    // into the number of stars present if that is smaller.
    const int lit = std::clamp(i + 1, 0, std::min(kStarCount, static_cast<int>(Stars.size())));
    for (int star = 0; star < lit; ++star)
        if (auto* image = Stars[star].Get()) image->SetSprite(filled);
    engine::SetActive(rateUsButton, true);
    engine::SetActive(CloseButton, true);
}

void MainMenuManager::RateUsFunction() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    if (auto* ads = Ads("the store page")) ads->RateUs();
    // A desktop has no store page to open, so the player is thanked instead.
    if (auto* dialog = PopUpManager::instance.Get())
        dialog->DisplayPopUp("THANK YOU!", "Thank you for rating Savanna Hunt.");
    // Closes the panel straight away; unlike CloseRateUs, this path has no interstitial and no
    // loading cover.
    RateusAfterAd();
}

void MainMenuManager::CloseRateUs() {
    if (auto* ads = Ads("loading an interstitial")) ads->RequestInterstitial(false);
    ButtonSound();
    StartSequence(AdGatedClose(&MainMenuManager::RateusAfterAd));
}

// The shared end of both ways out of the rating panel. It undoes what oprnrateanim set up: the
// banner replaces the MREC, the first two stars are lit and the main panel returns.
void MainMenuManager::RateusAfterAd() {
    ShowLoadingCover(false);
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideMREC();
        ads->ShowBanner();
    }
    if (auto* animator = StarAnimator.Get()) {
        animator->SetEnabled(true);
        animator->Restart();
    }
    for (size_t star = 0; star < std::min<size_t>(kStarsKeptOnOpen, Stars.size()); ++star)
        if (auto* image = Stars[star].Get()) image->SetSprite(filled);
    PlayTweenBackwards(Rateuspanelanim);
    engine::SetActive(RateUsPanel, false);
    PlayUIAnimation("menu", 1);
}

void MainMenuManager::MoreGames() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    if (auto* ads = Ads("the more-games link")) ads->MoreGames();
    LogMenuEvent("MainMenu", "ButtonClick", "MoreGame");
}

void MainMenuManager::PrivacyPolicy() {
    if (MoreThanOneFinger()) return;
    ButtonSound();
    if (auto* ads = Ads("the privacy-policy link")) ads->PrivacyPolicy();
    LogMenuEvent("MainMenu", "ButtonClick", "PrivacyPolicy");
}

// Makes the same call as MoreGames, but logs no menu event.
void MainMenuManager::GoToInApp() {
    ButtonSound();
    if (auto* ads = Ads("the other game's page")) ads->MoreGames();
}

// Just asks for the advertisement; the coins are added in LionsSelectionFromWatch. The event is
// logged even when there is no ad manager, so it counts presses rather than advertisements
// watched.
void MainMenuManager::WatchRewardedGetinto100Coins() {
    if (MoreThanOneFinger()) return;
    if (auto* ads = Ads("the 100-coin advertisement"))
        ads->FetchAndCheckRewardedAd("MenuRewarded100Coins", 0);
    LogMenuEvent("LionSelection", "ButtonClick", "WatchAdBefore");
}

void MainMenuManager::LionsSelectionFromWatch() {
    ChangeCoins(100);
    // Saved at once: coins paid for by an advertisement must survive a crash.
    engine::prefs().Save();
    LogMenuEvent("LionSelection", "ButtonClick", "WatchAdAftar");
}

void MainMenuManager::OpenSetting() {
    if (MoreThanOneFinger()) return;
    StartSequence(openSettinganim());
}

// Unlike the exit, achievement and rating panels, settings come up before the main panel starts to
// hide, so the wait delays just the log entry.
engine::Sequence MainMenuManager::openSettinganim() {
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideBanner();
        ads->ShowMREC();
    }
    if (auto* settings = SettingsScript::instance.Get()) {
        engine::SetActive(settings->settingsPanel, true);
        RestartTween(settings->SettingPanel);
    }
    ButtonSound();
    PlayUIAnimation("menu", 0);
    co_await engine::Wait(kPanelSwapSeconds);
    LogMenuEvent("MainMenu", "ButtonClick", "Setting");
}

// Closing needs no sequence: the advertisements, the main panel and the settings panel change
// within one call, and the main panel returns even if there is no settings instance.
void MainMenuManager::CloseSetting() {
    if (MoreThanOneFinger()) return;
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideMREC();
        ads->ShowBanner();
    }
    ButtonSound();
    PlayUIAnimation("menu", 1);
    if (auto* settings = SettingsScript::instance.Get()) {
        engine::SetActive(settings->settingsPanel, false);
        settings->Storeiscalling = true;
        settings->DOPlayBackwardsAndDORestart();
    }
}
