#pragma once
// The long-lived services as the play and result controllers ask for them: sounds, music,
// pop-ups, the ad manager's long loading overlay, banner, MREC, interstitial, rewarded
// advertisements and analytics. Each call checks that its service exists and otherwise skips
// the step with a log line; none hands back a result except where stated.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace long_lived {

// Sounds, when the sound manager exists.
void ButtonSound();
// The same under the saved sound switch: only while "Sound" read as an integer is 0, which a
// volume saved as a float always is; the volume itself is applied by the sound manager.
void ButtonSoundIfOn();
void AttackSoundIfOn();
void LevelCompletedSoundIfOn();
void LevelFailedSoundIfOn();
// As the maze plays them: not under the saved sound switch.
void LevelCompletedSound();
void CoinCollectSound();

// Music, when the music manager exists.
void PauseMusic();
void ResumeMusic();

// The pop-up that tells of a doubled level reward; false when the scene has no pop-ups.
bool DoubleRewardPopUp();

// The ad manager.
bool HasAdManager();
void ShowLongLoading(bool shown);
void ShowBanner();
void HideBanner();
void ShowMREC();
void HideMREC();
// False when the remote configuration has the MREC switched off (or there is no ad manager):
// screens need not keep room for it then.
bool MrecSwitchedOn();
void RequestInterstitial(bool isLoading);
// The buffered interstitial with its loading panel: fn runs once when it ends, unless owner is
// gone by then. False (and fn never runs) when there is no ad manager.
bool ShowInterstitialAfterBuffer(const engine::Object* owner, std::function<void()> fn);
// A rewarded advertisement for a reason and its argument; false without an ad manager.
bool FetchAndCheckRewardedAd(const std::string& reason, int argument);
bool MoreGames();
void LogEventInGame(const std::string& event, const std::string& parameter,
                    const std::string& value);

}  // namespace long_lived
