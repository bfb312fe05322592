/*
 * Forwards requests from the play and result code to the sound, music, pop-up and ad singletons.
 * Every function looks its singleton up again through the instance reference, so nothing here
 * holds a pointer between calls and a service may come or go at any time. Missing sound, music and
 * pop-up services are passed over silently, while the ad requests go through Ads, which logs the
 * skipped step.
 */
#include "services/LongLivedServices.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/AdsInappManager.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpScript.h"
#include "ui/SoundManagerScript.h"

namespace long_lived {
namespace {

using services::AdsInappManager;

bool SoundSwitchOn() {
    return engine::prefs().GetInt("Sound") == 0;
}

SoundManagerScript* Sound() {
    return SoundManagerScript::instance.Get();
}

// The step text serves only the log line; callers must still test the result for null.
AdsInappManager* Ads(const char* step) {
    AdsInappManager* ads = AdsInappManager::instance.Get();
    if (!ads) engine::LogInfo("no ad manager; {} skipped", step);
    return ads;
}

}  // namespace

void ButtonSound() {
    if (auto* sound = Sound()) sound->ButtonSoundClip();
}

// The saved switch is tested here and the manager's existence in ButtonSound; the other sounds
// under the switch test both themselves.
void ButtonSoundIfOn() {
    if (SoundSwitchOn()) ButtonSound();
}

void AttackSoundIfOn() {
    if (auto* sound = Sound(); sound && SoundSwitchOn()) sound->AttackInGameSound();
}

void LevelCompletedSoundIfOn() {
    if (auto* sound = Sound(); sound && SoundSwitchOn()) sound->LevelCompletedSound();
}

void LevelFailedSoundIfOn() {
    if (auto* sound = Sound(); sound && SoundSwitchOn()) sound->LevelFailedSound();
}

void LevelCompletedSound() {
    if (auto* sound = Sound()) sound->LevelCompletedSound();
}

void CoinCollectSound() {
    if (auto* sound = Sound()) sound->CoinCollectSound();
}

void PauseMusic() {
    if (auto* music = MusicManagerScript::instance.Get()) music->pauseMusic();
}

void ResumeMusic() {
    if (auto* music = MusicManagerScript::instance.Get()) music->resumeMusic();
}

bool DoubleRewardPopUp() {
    auto* popUp = PopUpScript::instance.Get();
    if (popUp) popUp->levelcompleteRewardedBefore();
    return popUp != nullptr;
}

bool HasAdManager() {
    return AdsInappManager::instance.Get() != nullptr;
}

void ShowLongLoading(bool shown) {
    if (auto* ads = Ads("the long loading overlay")) ads->ShowLongLoading(shown);
}

void ShowBanner() {
    if (auto* ads = Ads("the banner")) ads->ShowBanner();
}

void HideBanner() {
    if (auto* ads = Ads("hiding the banner")) ads->HideBanner();
}

void ShowMREC() {
    if (auto* ads = Ads("the MREC")) ads->ShowMREC();
}

// Reads the instance directly instead of through Ads, so a screen can ask this without adding a
// log line when there is no ad manager.
bool MrecSwitchedOn() {
    AdsInappManager* ads = AdsInappManager::instance.Get();
    return ads && ads->show_mrec_ad;
}

void HideMREC() {
    if (auto* ads = Ads("hiding the MREC")) ads->HideMREC();
}

void RequestInterstitial(bool isLoading) {
    if (auto* ads = Ads("the interstitial request")) ads->RequestInterstitial(isLoading);
}

// AdCallback ties fn to the owner before the ad manager receives it. True means only that the
// request was handed over, not that an advertisement appeared.
bool ShowInterstitialAfterBuffer(const engine::Object* owner, std::function<void()> fn) {
    auto* ads = Ads("the buffered interstitial");
    if (!ads) return false;
    ads->ShowInterstitialAfterBuffer(true, services::AdCallback(owner, std::move(fn)), 0.0f);
    return true;
}

// The result tells whether an ad manager took the request; it says nothing about a reward being
// earned.
bool FetchAndCheckRewardedAd(const std::string& reason, int argument) {
    auto* ads = Ads("the rewarded advertisement");
    if (ads) ads->FetchAndCheckRewardedAd(reason, argument);
    return ads != nullptr;
}

bool MoreGames() {
    auto* ads = Ads("the more-games page");
    if (ads) ads->MoreGames();
    return ads != nullptr;
}

void LogEventInGame(const std::string& event, const std::string& parameter,
                    const std::string& value) {
    if (auto* ads = Ads("the analytics event")) ads->LogEventInGame(event, parameter, value);
}

}  // namespace long_lived
