#pragma once
// The long-lived services as a maze level calls them: each call checks that its service exists
// and skips the step otherwise.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace maze {

bool HasAdManager();
void RequestInterstitial(bool isLoading);
void ShowBanner();
void ShowMREC();
void HideMREC();
// The buffered interstitial: fn runs once when it ends, unless owner is gone by then.
void ShowInterstitialAfterBuffer(const engine::Object* owner, std::function<void()> fn);
void SetLengthyLoadingPanel(bool active);
void LogEventInGame(const std::string& event, const std::string& parameter,
                    const std::string& value);
void ButtonSound();
void LevelCompletedSound();
void CoinCollectSound();

}  // namespace maze
