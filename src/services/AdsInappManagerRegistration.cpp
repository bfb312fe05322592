// The ad manager's operations by name, for scene bindings and automation scripts.
#include "platform/registry/Registry.h"
#include "services/AdsInappManager.h"

namespace services {

// ShowInterstitialAfterBuffer is overloaded, so its entry spells out the signature, which picks
// the version without a callback. The two close operations must keep the names BuildOverlays binds
// its buttons to.
SAVANNA_REGISTER(AdsInappManager) {
    // Hands over a function that reads the current instance, so the registration holds no pointer
    // to one particular copy.
    r.Instance([] { return AdsInappManager::instance.Get(); })
        .SAVANNA_OP(ShowBanner)
        .SAVANNA_OP(HideBanner)
        .SAVANNA_OP(ShowMREC)
        .SAVANNA_OP(HideMREC)
        .SAVANNA_OP(RequestInterstitial)
        .SAVANNA_OP(ShowInterstitial)
        .SAVANNA_OP_AS(ShowInterstitialAfterBuffer, void, bool, float)
        .SAVANNA_OP(StartLenghtLoadingPanel)
        .SAVANNA_OP(PrivacyPolicy)
        .SAVANNA_OP(MoreGames)
        .SAVANNA_OP(RateUs)
        .SAVANNA_OP(FetchAndCheckRewardedAd)
        .SAVANNA_OP(RewardedAdLoadingCloseBtn)
        .SAVANNA_OP(AppOpenAdLoadingCloseBtn)
        .SAVANNA_OP(ShowAppOpenAd)
        .SAVANNA_OP_AS(LogEventInGame, void, const std::string&, const std::string&,
                       const std::string&);
}

}  // namespace services
