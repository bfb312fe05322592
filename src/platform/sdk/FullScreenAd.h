#pragma once
// A loaded interstitial, rewarded or app-open advertisement. Events arrive on the main thread.
#include <functional>

#include "platform/object/Event.h"
#include "platform/sdk/AdTypes.h"

namespace engine::sdk {

class FullScreenAd {
  public:
    using RewardCallback = std::function<void(const Reward&)>;

    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    // Loaded, not shown yet, not expired and not destroyed.
    virtual bool CanShowAd() const = 0;
    // A rewarded advertisement calls onReward when the player has earned it; the other
    // formats ignore it.
    virtual void Show(RewardCallback onReward = {}) = 0;
    // Takes it off screen for good; no event follows.
    virtual void Destroy() = 0;

    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
};

}  // namespace engine::sdk
