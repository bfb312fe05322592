// The ad manager's operations by name, for scene bindings and automation scripts.
#include "platform/registry/Registry.h"
#include "services/AdsInappManager.h"

namespace services {

SAVANNA_REGISTER(AdsInappManager) {
    using A = AdsInappManager;
    r.Instance([] { return A::instance.Get(); })
        .Op("ShowBanner", &A::ShowBanner)
        .Op("HideBanner", &A::HideBanner)
        .Op("ShowMREC", &A::ShowMREC)
        .Op("HideMREC", &A::HideMREC)
        .Op("RequestInterstitial", &A::RequestInterstitial)
        .Op("ShowInterstitial", &A::ShowInterstitial)
        .Op("ShowInterstitialAfterBuffer",
            static_cast<void (A::*)(bool, float)>(&A::ShowInterstitialAfterBuffer))
        .Op("StartLenghtLoadingPanel", &A::StartLenghtLoadingPanel)
        .Op("PrivacyPolicy", &A::PrivacyPolicy)
        .Op("MoreGames", &A::MoreGames)
        .Op("RateUs", &A::RateUs)
        .Op("FetchAndCheckRewardedAd", &A::FetchAndCheckRewardedAd)
        .Op("RewardedAdLoadingCloseBtn", &A::RewardedAdLoadingCloseBtn)
        .Op("AppOpenAdLoadingCloseBtn", &A::AppOpenAdLoadingCloseBtn)
        .Op("ShowAppOpenAd", &A::ShowAppOpenAd)
        .Op("LogEventInGame",
            static_cast<void (A::*)(const std::string&, const std::string&, const std::string&)>(
                &A::LogEventInGame));
}

}  // namespace services
