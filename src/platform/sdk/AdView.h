#pragma once
// A banner or medium-rectangle view: created for a unit id, a size and a position, then loaded.
// Once loaded it is on screen unless hidden. Events arrive on the main thread.
#include "platform/object/Event.h"
#include "platform/sdk/AdTypes.h"

namespace engine::sdk {

class AdView {
  public:
    virtual ~AdView() = default;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the view off screen for good; no event follows.
    virtual void Destroy() = 0;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
};

}  // namespace engine::sdk
