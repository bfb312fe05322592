/*
 * Lets maze code reach advertisements, event logging and sounds through free functions instead of
 * the managers themselves. The manager is looked up afresh on each call, and when there is none
 * the call does nothing, so a maze can run without them.
 */
#include "maze/MazeServices.h"

#include "platform/object/GameObject.h"
#include "services/AdsInappManager.h"
#include "ui/SoundManagerScript.h"

namespace maze {
namespace {

services::AdsInappManager* Ads() {
    return services::AdsInappManager::instance.Get();
}

SoundManagerScript* Sound() {
    return SoundManagerScript::instance.Get();
}

}  // namespace

bool HasAdManager() {
    return Ads() != nullptr;
}

void RequestInterstitial(bool isLoading) {
    if (auto* ads = Ads()) ads->RequestInterstitial(isLoading);
}

void ShowBanner() {
    if (auto* ads = Ads()) ads->ShowBanner();
}

void ShowMREC() {
    if (auto* ads = Ads()) ads->ShowMREC();
}

void HideMREC() {
    if (auto* ads = Ads()) ads->HideMREC();
}

// Without an ad manager fn is dropped without being run, so a caller whose flow continues in fn
// has to ask HasAdManager first.
void ShowInterstitialAfterBuffer(const engine::Object* owner, std::function<void()> fn) {
    if (auto* ads = Ads())
        ads->ShowInterstitialAfterBuffer(true, services::AdCallback(owner, std::move(fn)), 0.0f);
}

// The panel is a reference of its own and may be empty even when the manager exists, hence the
// second check.
void SetLengthyLoadingPanel(bool active) {
    if (auto* ads = Ads())
        if (auto* panel = ads->lenghtyLoadingPanel.Get()) panel->SetActive(active);
}

void LogEventInGame(const std::string& event, const std::string& parameter,
                    const std::string& value) {
    if (auto* ads = Ads()) ads->LogEventInGame(event, parameter, value);
}

void ButtonSound() {
    if (auto* sound = Sound()) sound->ButtonSoundClip();
}

void LevelCompletedSound() {
    if (auto* sound = Sound()) sound->LevelCompletedSound();
}

void CoinCollectSound() {
    if (auto* sound = Sound()) sound->CoinCollectSound();
}

}  // namespace maze
