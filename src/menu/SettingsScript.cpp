/*
 * Runs the settings and coin shop panels: it saves and applies the two volumes, keeps the coin
 * label current, and closes either panel, with an interstitial on the way when there is an ad
 * manager. Both closing routes request the advertisement, wait six seconds under the loading cover
 * and end in a plain closing method, which also runs directly when there are no ads. Leaving the
 * shop then reads MainMenuManager's PanelName to bring back the panel it was opened from.
 * Storeiscalling chooses which way the StoreAnimation tweens play and must be set before they are
 * started.
 */
#include "menu/SettingsScript.h"

#include <algorithm>

#include "core/LongLivedController.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Tween.h"
#include "services/AdsInappManager.h"
#include "ui/MusicManagerScript.h"
#include "ui/SoundManagerScript.h"

void SettingsScript::Awake() {
    KeepFirstCopy(instance, *this, CopyRemoval::AtOnce);
}

void SettingsScript::Start() {
    engine::SavedState& prefs = engine::prefs();
    engine::ui::Slider* sound = SliderOf(soundSlider);
    engine::ui::Slider* music = SliderOf(musicSlider);
    // FirstTime1 stays 0 until the first start has stored the volumes; reading them before that
    // would set the sliders from values nobody saved.
    if (prefs.GetInt("FirstTime1") != 0) {
        if (sound) sound->SetValue(prefs.GetFloat("Sound"));
        if (music) music->SetValue(prefs.GetFloat("Music"));
    } else {
        // A fresh install takes the sliders' own starting values.
        if (sound) prefs.SetFloat("Sound", sound->value());
        if (music) prefs.SetFloat("Music", music->value());
        prefs.SetInt("FirstTime1", 1);
        prefs.Save();
    }
    engine::device().keepScreenAwake = true;
}

// The volume is saved even when no sound manager exists to apply it. Values outside the range are
// clamped, so 1.3 is stored as 1.
void SettingsScript::SoundSlider(float fillValue) {
    const float volume = std::clamp(fillValue, 0.0f, 1.0f);
    engine::prefs().SetFloat("Sound", volume);
    engine::prefs().Save();
    if (auto sound = SoundManagerScript::instance; sound && sound->audioMgr)
        sound->audioMgr->volume = volume;
    // The slider is set without notifying, since a notification could call this handler again.
    if (auto* slider = SliderOf(soundSlider)) slider->SetValueWithoutNotify(volume);
}

void SettingsScript::MusicSlider(float currentValue) {
    const float volume = std::clamp(currentValue, 0.0f, 1.0f);
    engine::prefs().SetFloat("Music", volume);
    engine::prefs().Save();
    if (auto music = MusicManagerScript::instance; music && music->audioMgr)
        music->audioMgr->volume = volume;
    if (auto* slider = SliderOf(musicSlider)) slider->SetValueWithoutNotify(volume);
}

// The balance is read every frame, so code that changes coins need not tell the label. The
// comparison keeps the text from being set again when the number is the same.
void SettingsScript::Update() {
    if (auto* label = alltextcoins.Get()) {
        const std::string coins = std::to_string(menu::Coins());
        if (label->text != coins) label->SetText(coins);
    }
}

void SettingsScript::PrivacySetting() {
    if (auto* ads = menu::Ads("the privacy-policy link")) ads->PrivacyPolicy();
    menu::ButtonSound();
}

// With Storeiscalling false, the StoreAnimation tweens play backwards; BackFromSettingPanel sets
// it true to restart them.
void SettingsScript::OpenSettingPanel() {
    menu::ButtonSound();
    engine::SetActive(settingsPanel, true);
    Storeiscalling = false;
    DOPlayBackwardsAndDORestart();
}

void SettingsScript::BackFromSettingPanel() {
    menu::ButtonSound();
    engine::SetActive(settingsPanel, false);
    Storeiscalling = true;
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideMREC();
        ads->ShowBanner();
    }
    DOPlayBackwardsAndDORestart();
}

// The advertisement is requested before the cover goes up, so the six seconds that follow give it
// time to arrive. Without an ad manager there is nothing to wait for and the panel closes at once.
void SettingsScript::SETTINGExit() {
    if (auto* ads = services::AdsInappManager::instance.Get()) ads->RequestInterstitial(false);
    menu::ButtonSound();
    auto* ads = services::AdsInappManager::instance.Get();
    if (!ads) {
        settingClose();
        return;
    }
    menu::ShowLoadingCover(true);
    StartSequence(SettingExitAfterCover());
}

// The manager is looked up again because it may have gone during the wait; closing directly in
// that case keeps the player from being left under the cover. The cover stays up until
// settingClose lowers it.
engine::Sequence SettingsScript::SettingExitAfterCover() {
    co_await engine::Wait(6.0f);
    if (auto* ads = services::AdsInappManager::instance.Get())
        ads->ShowInterstitialAfterBuffer(
            true, services::AdCallback(this, [this] { settingClose(); }), 0.0f);
    else
        settingClose();
}

// Both ends of SettingExitAfterCover and the route without ads meet here. SettingPanel carries the
// tween, while settingsPanel is the object switched off.
void SettingsScript::settingClose() {
    menu::ShowLoadingCover(false);
    menu::PlayTweenBackwards(SettingPanel);
    engine::SetActive(settingsPanel, false);
    if (auto* menuManager = MainMenuManager::instance.Get())
        menuManager->PlayUIAnimation("menu", 1);
    if (auto* ads = services::AdsInappManager::instance.Get()) {
        ads->HideMREC();
        ads->ShowBanner();
    }
}

// Objects in the list that carry no tween are passed over by the helpers.
void SettingsScript::DOPlayBackwardsAndDORestart() {
    for (const auto& object : StoreAnimation)
        Storeiscalling ? menu::RestartTween(object) : menu::PlayTweenBackwards(object);
}

void SettingsScript::WatchAdToGetCoins() {
    menu::ButtonSound();
    if (auto* ads = menu::Ads("the free-coins advertisement"))
        ads->FetchAndCheckRewardedAd("Store", 0);
    menu::LogMenuEvent("StorePanel", "ButtonClick", "WatchAdToStore");
}

// The request goes out first, ahead of the sound and the sequence, to gain loading time.
void SettingsScript::BackFromStorePanel() {
    if (auto* ads = services::AdsInappManager::instance.Get()) ads->RequestInterstitial(false);
    menu::ButtonSound();
    StartSequence(BackFromStore());
}

// Without an ad manager the shop still closes, at once.
engine::Sequence SettingsScript::BackFromStore() {
    // This test comes before the cover is raised, so a shop without ads closes with no cover and
    // no delay.
    if (!services::AdsInappManager::instance) {
        backstore();
        co_return;
    }
    menu::ShowLoadingCover(true);
    co_await engine::Wait(6.0f);
    // Unlike the settings route, the cover is lowered before the advertisement, because backstore
    // does not touch it.
    menu::ShowLoadingCover(false);
    if (auto* ads = services::AdsInappManager::instance.Get())
        ads->ShowInterstitialAfterBuffer(true, services::AdCallback(this, [this] { backstore(); }),
                                         0.0f);
    else
        backstore();
}

// An ordinary method that only starts the sequence, so the ad callback and the registered
// operation can both call it.
void SettingsScript::backstore() {
    StartSequence(storebackanim());
}

// The shop's tweens get 0.7 seconds to play out before the panel goes off. The manager and its
// PanelName are read after that wait and nothing suspends afterwards, so the pointer is not
// carried across frames. A name that matches no branch just closes the shop.
engine::Sequence SettingsScript::storebackanim() {
    engine::ui::Tween::PlayBackwardsById(engine::world(), "storebtn");
    co_await engine::Wait(0.7f);
    engine::SetActive(storePanel, false);
    MainMenuManager* menuManager = MainMenuManager::instance.Get();
    if (!menuManager) co_return;  // the shop outside the menu only closes
    const std::string& origin = menuManager->PanelName;
    auto& prefs = engine::prefs();
    // Opening the shop from a level hid both level panels, so the right one is switched on before
    // its level is selected again. Ordinary and maze progress are saved under separate keys.
    if (origin == "levelSelection") {
        engine::SetActive(menuManager->LevelSelectPanel, true);
        menuManager->LevelSelectionWithoutSound(prefs.GetInt("LevelUnlocked"));
    } else if (origin == "MazelevelSelection") {
        engine::SetActive(menuManager->MazeLevelSelectPanel, true);
        menuManager->MazeLevelSelectWithoutSound(prefs.GetInt("MazeLevelUnlocked"));
    } else if (origin == "modeSelection") {
        // The mode panel was only animated away and never switched off, so playing its animation
        // is enough; the main menu is the same.
        menuManager->PlayUIAnimation("mode", 1);
    } else if (origin == "lionSelection") {
        engine::SetActive(menuManager->lionSelectPanel, true);
        menuManager->PlayUIAnimation("lion", 1);
    } else if (origin == "menuSelection") {
        menuManager->PlayUIAnimation("menu", 1);
    } else if (origin == "Rewardpanel") {
        menuManager->PlayUIAnimation("DailyReward", 1);
        engine::SetActive(menuManager->dailyRewardPanel, true);
    } else if (origin == "AchievementPanel") {
        // The panel is switched on before Show, since its group was hidden and the panel then
        // switched off on the way in.
        engine::SetActive(menuManager->AcheivementPanel, true);
        if (auto* group = menuManager->Achievementanimation.Get()) group->Show();
    }
}

// Gives nullptr both for an unset object and for one without a Slider, so callers test only the
// result.
engine::ui::Slider* SettingsScript::SliderOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::Slider>() : nullptr;
}

// settingClose and backstore are listed beside the exits that lead to them, so a caller by name
// can close either panel without the advertisement. The sequences themselves are not listed.
SAVANNA_REGISTER(SettingsScript) {
    r.Instance([] { return SettingsScript::instance.Get(); })
        .SAVANNA_OP(SoundSlider)
        .SAVANNA_OP(MusicSlider)
        .SAVANNA_OP(PrivacySetting)
        .SAVANNA_OP(OpenSettingPanel)
        .SAVANNA_OP(BackFromSettingPanel)
        .SAVANNA_OP(SETTINGExit)
        .SAVANNA_OP(settingClose)
        .SAVANNA_OP(WatchAdToGetCoins)
        .SAVANNA_OP(BackFromStorePanel)
        .SAVANNA_OP(backstore);
}
