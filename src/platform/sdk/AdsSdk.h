#pragma once
// The advertising SDK as the game sees it. The local stand-in (LocalAds) implements it; a
// real mediation SDK could implement it later.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Event.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/AdView.h"
#include "platform/sdk/FullScreenAd.h"

namespace engine::sdk {

class AdsSdk {
  public:
    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    // Either an advertisement or an error.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~AdsSdk() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Pauses the application while a full-screen advertisement covers it (iPhone only).
    virtual void SetIOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(InitCallback onComplete) = 0;

    virtual std::shared_ptr<AdView> CreateAdView(const std::string& unitId, AdSize size,
                                                 AdPosition position) = 0;
    // Loads an interstitial, rewarded or app-open advertisement.
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;

    // The application-state notifier: foreground and background.
    Event<AppState> appStateChanged;
};

}  // namespace engine::sdk
