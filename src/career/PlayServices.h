#pragma once
// The long-lived services as the play scenes call them: each call checks that its service
// exists and skips the step otherwise.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace play {

void RequestInterstitial(bool isLoading);
void ShowBanner();
void HideBanner();
void ShowMREC();
void HideMREC();
// The buffered interstitial: fn runs once when it ends, unless owner is gone by then. False
// (and fn never runs) when there is no ad manager.
bool ShowInterstitialAfterBuffer(const engine::Object* owner, std::function<void()> fn);
bool HasAdManager();
// The ad manager's long loading overlay.
void SetLengthyLoadingPanel(bool active);
void LogEventInGame(const std::string& event, const std::string& parameter,
                    const std::string& value);
void ButtonSound();
// The attack roar, as the play's attacks ask for it: only while "Sound" read as an integer is
// 0 (a volume is saved as a float, so that is always) and the sound manager exists.
void AttackSound();
// A rewarded advertisement for a reason and its argument; nothing without an ad manager.
void FetchAndCheckRewardedAd(const std::string& reason, int argument);
void PauseMusic();
void ResumeMusic();

}  // namespace play
