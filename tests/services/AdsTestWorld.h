#pragma once
// A headless world whose one scene holds the ad manager, with the SDK stand-ins scripted
// before the scene starts.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsInappManager.h"
#include "services/AdsInappManagerBuilder.h"
#include "support/WorldHarness.h"

namespace ads_test {

namespace sdk = engine::sdk;
using services::AdsInappManager;

enum class Startup {
    Ready,   // consent not required, analytics and SDK answer at once: ready within a second
    Quiet,   // nothing starts by itself; the test opens the gates it needs
    Default  // the stand-ins as a fresh install meets them
};

struct AdsWorldOptions {
    Startup startup = Startup::Ready;
    bool offline = false;
    std::optional<std::filesystem::path> dataDir;  // reused (kept) between runs
    bool inMemoryStore = false;
    // Runs before the scene loads: script outcomes, write files, set saved keys.
    std::function<void(engine::Engine&)> beforeStart;
    // More of the scene beside the ad manager (a pop-up, a menu).
    std::function<void(engine::World&)> alsoInScene;
};

inline constexpr const char* kOverlay = "AdsInappManager/LoadingAdPanel";
inline constexpr const char* kRewardedCloseButton =
    "AdsInappManager/LoadingAdPanel/RewardedAdloadingAdPanelCloseBtn";
inline constexpr const char* kAppOpenCloseButton =
    "AdsInappManager/LoadingAdPanel/AppOpenAdloadingAdPanelCloseBtn";
inline constexpr const char* kNoAdPanel = "AdsInappManager/NoAdAvailablePanel";
inline constexpr const char* kLengthyPanel = "AdsInappManager/LenghtyLoadingPanel";

inline testing_support::HarnessOptions HarnessFor(const AdsWorldOptions& o) {
    testing_support::HarnessOptions h;
    h.registerGameScenes = false;
    h.offline = o.offline;
    h.dataDir = o.dataDir;
    h.inMemoryStore = o.inMemoryStore;
    return h;
}

class AdsWorld {
  public:
    explicit AdsWorld(AdsWorldOptions options = {}) : h(HarnessFor(options)) {
        Script(options.startup);
        if (options.beforeStart) options.beforeStart(h.engine());
        h.RegisterScene("AdsTest", [also = options.alsoInScene](engine::World& w) {
            services::AddAdsInappManager(w);
            if (also) also(w);
        });
        h.LoadScene("AdsTest");
        h.StepFrames(1);  // Start
        if (options.startup == Startup::Quiet) OpenGates();
    }

    testing_support::WorldHarness h;
    std::vector<std::string> calls;  // what the test's callbacks saw, in order

    AdsInappManager& ads() { return *AdsInappManager::instance.Get(); }
    sdk::LocalAds& sdkAds() { return sdk::AdsStandIn(); }
    sdk::LocalConsent& consent() { return sdk::ConsentStandIn(); }
    sdk::LocalAnalytics& analytics() { return sdk::AnalyticsStandIn(); }
    engine::SavedState& prefs() { return h.prefs(); }
    double Now() { return h.engine().time.realtimeSinceStartup(); }
    bool Active(const std::string& path) { return h.Active(path); }
    void Step(float realSeconds) { h.StepSeconds(realSeconds); }

    // What a ready start-up leaves: SDK up, switches on, no click limit in the way.
    void OpenGates() {
        AdsInappManager& a = ads();
        a.isAdsInitialized = true;
        a.show_banner_ad = a.show_interstitial_ad = a.show_rewarded_ad = true;
        a.show_appopen_ad = a.show_mrec_ad = true;
        a.Stop_Ads_After_10_Clicks = false;
    }

  private:
    void Script(Startup startup) {
        if (startup == Startup::Default) return;
        sdk::LocalConsent& c = sdk::ConsentStandIn();
        sdk::LocalAnalytics& an = sdk::AnalyticsStandIn();
        sdk::LocalAds& ad = sdk::AdsStandIn();
        if (startup == Startup::Ready) {
            c.outcome.formRequired = false;
            c.outcome.updateDelay = 0.0f;
            an.outcome.delay = 0.0f;
            ad.outcomes.initDelay = 0.0f;
        } else {
            c.outcome.updateDelay = 1e6f;  // consent is never settled, no form comes up
            an.outcome.delay = 1e6f;
        }
    }
};

// An object whose destruction stands for a scene that was unloaded.
class CallbackOwner : public engine::Component {};

}  // namespace ads_test
