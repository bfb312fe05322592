/*
 * Forwards calls from the play scenes to the ad, sound and music managers. Each function looks its
 * manager up afresh and keeps no pointer, so a manager may appear or go away between calls. The
 * void calls are dropped silently without their manager, while HasAdManager and
 * ShowInterstitialAfterBuffer report its absence to the caller.
 */
#include "career/PlayServices.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "services/AdsInappManager.h"
#include "ui/MusicManagerScript.h"
#include "ui/SoundManagerScript.h"

namespace play {
namespace {

// Null while there is no ad manager, so callers test the result before using it.
services::AdsInappManager* Ads() {
    return services::AdsInappManager::instance.Get();
}

}  // namespace

void RequestInterstitial(bool isLoading) {
    if (auto* ads = Ads()) ads->RequestInterstitial(isLoading);
}

void ShowBanner() {
    if (auto* ads = Ads()) ads->ShowBanner();
}

void HideBanner() {
    if (auto* ads = Ads()) ads->HideBanner();
}

void ShowMREC() {
    if (auto* ads = Ads()) ads->ShowMREC();
}

void HideMREC() {
    if (auto* ads = Ads()) ads->HideMREC();
}

bool HasAdManager() {
    return Ads() != nullptr;
}

bool ShowInterstitialAfterBuffer(const engine::Object* owner, std::function<void()> fn) {
    auto* ads = Ads();
    // Nothing has been queued at this point, so a caller that gets false must carry on by itself
    // instead of waiting for fn.
    if (!ads) return false;
    ads->ShowInterstitialAfterBuffer(true, services::AdCallback(owner, std::move(fn)), 0.0f);
    return true;
}

void SetLengthyLoadingPanel(bool active) {
    if (auto* ads = Ads()) ads->ShowLongLoading(active);
}

void LogEventInGame(const std::string& event, const std::string& parameter,
                    const std::string& value) {
    if (auto* ads = Ads()) ads->LogEventInGame(event, parameter, value);
}

void ButtonSound() {
    if (auto* sound = SoundManagerScript::instance.Get()) sound->ButtonSoundClip();
}

void AttackSound() {
    // The setting is tested before the sound manager is looked up, and any integer reading other
    // than 0 keeps the roar silent.
    if (engine::prefs().GetInt("Sound") != 0) return;
    if (auto* sound = SoundManagerScript::instance.Get()) sound->AttackInGameSound();
}

void FetchAndCheckRewardedAd(const std::string& reason, int argument) {
    if (auto* ads = Ads()) ads->FetchAndCheckRewardedAd(reason, argument);
}

void PauseMusic() {
    if (auto* music = MusicManagerScript::instance.Get()) music->pauseMusic();
}

void ResumeMusic() {
    if (auto* music = MusicManagerScript::instance.Get()) music->resumeMusic();
}

}  // namespace play
