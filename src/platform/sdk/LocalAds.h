#pragma once
// The advertising stand-in: every format fills or fails after a scripted delay, views are UI
// objects of the game's own UI, and the application-state notifier follows the engine's
// pause event. It lives on the long-lived "SDK" object.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/LocalAdView.h"
#include "platform/sdk/LocalFullScreenAd.h"
#include "platform/sdk/StandInOutcomes.h"

namespace engine::sdk {

// Canvases of the advertisement views: above every scene's UI and the game's own overlays.
inline constexpr int kAdViewSortOrder = 1500;
inline constexpr int kFullScreenAdSortOrder = 3000;

class LocalAds : public Component, public AdsSdk {
  public:
    AdOutcomes outcomes;

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void SetIOSAppPauseOnBackground(bool pause) override;
    void Initialize(InitCallback onComplete) override;
    std::shared_ptr<AdView> CreateAdView(const std::string& unitId, AdSize size,
                                         AdPosition position) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;

    // What tests and automation read and do.
    int LoadRequests(AdFormat format) const { return loadRequests_[static_cast<int>(format)]; }
    int ShowCount(AdFormat format) const { return shows_[static_cast<int>(format)]; }
    int InitializeCalls() const { return initializeCalls_; }
    // The topmost full-screen advertisement on screen (of a format, when given), or null.
    std::shared_ptr<LocalFullScreenAd> ShownAd() const;
    std::shared_ptr<LocalFullScreenAd> ShownAd(AdFormat format) const;
    // The live banner or MREC view drawn now, or null.
    std::shared_ptr<LocalAdView> ViewOnScreen(AdFormat format) const;
    int LiveViews(AdFormat format) const;
    // Clicks the advertisement of the format on screen; false when none is.
    bool Click(AdFormat format);

    // Used by the views and advertisements of the stand-in.
    void StartViewLoad(const std::shared_ptr<LocalAdView>& view);
    void ReportShowFailed(const std::shared_ptr<LocalFullScreenAd>& ad, AdError error);
    GameObject* OpenFullScreenView(const std::shared_ptr<LocalFullScreenAd>& ad);

    void Awake() override;

  private:
    Sequence RunInitialize(InitCallback onComplete, float delay, bool ready);
    Sequence RunViewLoad(std::weak_ptr<LocalAdView> view, float delay, bool filled, AdError error);
    Sequence RunLoad(AdFormat format, std::string unitId, LoadCallback onLoaded,
                     FormatOutcome outcome, bool filled, AdError error);
    Sequence RunShowFailed(std::weak_ptr<LocalFullScreenAd> ad, AdError error);
    // The outcome of a request made now: fill, or why not.
    bool Fills(const FormatOutcome& outcome, AdError& error) const;
    GameObject* Canvas(Ref<GameObject>& canvas, const char* name, int sortOrder);

    std::array<int, kAdFormatCount> loadRequests_{};
    std::array<int, kAdFormatCount> shows_{};
    int initializeCalls_ = 0;
    std::vector<std::weak_ptr<LocalAdView>> views_;
    std::vector<std::weak_ptr<LocalFullScreenAd>> shown_;
    Ref<GameObject> viewCanvas_;
    Ref<GameObject> fullScreenCanvas_;
};

}  // namespace engine::sdk
