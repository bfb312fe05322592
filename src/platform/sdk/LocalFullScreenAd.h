#pragma once
// The stand-in's interstitial, rewarded or app-open advertisement. Shown, it is a full-screen
// UI view (FullScreenAdView) that closes by itself after a while, earning a rewarded ad's
// reward, unless the player closes it earlier.
#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/sdk/FullScreenAd.h"
#include "platform/sdk/StandInOutcomes.h"

namespace engine {
class GameObject;
}

namespace engine::sdk {

class LocalAds;

class LocalFullScreenAd : public FullScreenAd,
                          public std::enable_shared_from_this<LocalFullScreenAd> {
  public:
    LocalFullScreenAd(LocalAds& ads, AdFormat format, std::string unitId,
                      const FormatOutcome& outcome, double loadedAt);
    ~LocalFullScreenAd() override;

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override;
    void Show(RewardCallback onReward = {}) override;
    void Destroy() override;

    const std::string& unitId() const { return unitId_; }
    bool OnScreen() const { return static_cast<bool>(view_); }
    bool rewardEarned() const { return rewardEarned_; }
    GameObject* view() const { return view_.Get(); }

    // What the player does with the shown view.
    void Click();
    void Close();
    // Watched to the end: a rewarded ad earns its reward, then it closes.
    void Finish();
    // Called by the stand-in a frame after a show that could not happen.
    void RaiseShowFailed(const AdError& error);

  private:
    bool Expired() const;

    Ref<LocalAds> ads_;
    AdFormat format_;
    std::string unitId_;
    FormatOutcome outcome_;
    double loadedAt_;  // real clock
    bool shown_ = false;
    bool destroyed_ = false;
    bool rewardEarned_ = false;
    RewardCallback onReward_;
    Ref<GameObject> view_;
};

}  // namespace engine::sdk
