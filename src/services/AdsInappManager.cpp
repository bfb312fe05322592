// The ad manager's life: creation, start-up order, remote values, the logger and helpers.
#include "services/AdsInappManager.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/Sdk.h"
#include "services/GDPRScript.h"
#include "services/RemoteConfig.h"

namespace services {

namespace sdk = engine::sdk;

void AdsInappManager::Awake() {
    // One manager for the whole run: a copy brought by a later scene never becomes active.
    if (AdsInappManager* existing = instance.Get(); existing && existing != this) {
        // The copy destroys its own object here, so nothing after this may touch a member; the
        // return has to follow at once.
        gameObject().world().DestroyImmediate(&gameObject());
        return;
    }
    // Claimed before the rest of the set-up, so that a copy waking later finds this manager and
    // removes itself.
    instance = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
    // The advertisement callbacks change plain members and start sequences without any locking, so
    // they have to arrive on the main thread.
    sdk::Ads().SetRaiseAdEventsOnMainThread(true);
    engine::device().keepScreenAwake = true;
    // Owned by this component, so the subscription ends with it.
    sdk::Ads().appStateChanged.AddListener(
        this, [this](sdk::AppState state) { OnAppStateChanged(state); });
    deviceModel = engine::device().model;
    // Sets the click-limit pause to 24 hours, whatever the two fields held before.
    time_ = 24;
    selectTimeFrame = 0;
    HideLoadingCloseButtons();
}

// If consent already allows requests, advertising starts without waiting for the consent round.
// That round still runs, and its callback asks for InitializeAds again, which returns at once when
// an adapter has already reported ready.
void AdsInappManager::Start() {
    StartAnalytics();
    if (GDPRScript* consent = consentController.Get(); consent && consent->CanRequestAd())
        InitializeAds();
    InitializeAdsConsent();
}

void AdsInappManager::StartAnalytics() {
    // The answer may come after this component is gone. The callback therefore holds a Ref and
    // looks it up again instead of capturing a bare pointer; the consent and advertising callbacks
    // below do the same.
    engine::Ref<AdsInappManager> self(this);
    sdk::Analytics().CheckAndFixDependencies([self](sdk::DependencyStatus status) {
        AdsInappManager* ads = self.Get();
        if (!ads) return;
        if (status != sdk::DependencyStatus::Available) {
            engine::LogError(
                "analytics unavailable ({}): no analytics and no remote configuration this run",
                sdk::DependencyStatusName(status));
            return;
        }
        sdk::Crash().SetReportUncaughtExceptionsAsFatal(true);
        // From here on the event loggers send; before this, or if the dependencies are
        // unavailable, they drop their events without queuing them. Remote configuration is also
        // started only on this path.
        ads->IsAnalyticsInitialize = true;
        if (RemoteConfig* remote = ads->remoteConfig.Get())
            remote->RemoteConfigInit();
        else
            engine::LogWarn("AdsInappManager: no remote configuration component");
    });
}

void AdsInappManager::InitializeAdsConsent() {
    if (!consentController) {
        engine::LogWarn("AdsInappManager: no consent controller; advertising stays off");
        return;
    }
    engine::Ref<AdsInappManager> self(this);
    consentController->GatherConsent([self](std::optional<std::string> error) {
        AdsInappManager* ads = self.Get();
        if (!ads) return;
        // An error is logged but does not decide anything: CanRequestAd has the last word, so
        // advertising can still start after a failed round.
        if (error)
            engine::LogInfo("consent gathered with an error: {}", *error);
        else
            engine::LogInfo("consent gathered");
        if (GDPRScript* consent = ads->consentController.Get(); consent && consent->CanRequestAd())
            ads->InitializeAds();
    });
}

void AdsInappManager::InitializeAds() {
    // The flag is set in OnAdsInitialized, not here, so it means that an adapter is ready, not
    // merely that a start was requested.
    if (isAdsInitialized) return;
    sdk::Ads().SetIOSAppPauseOnBackground(true);
    engine::Ref<AdsInappManager> self(this);
    sdk::Ads().Initialize([self](const std::vector<sdk::AdapterStatus>& adapters) {
        if (AdsInappManager* ads = self.Get()) ads->OnAdsInitialized(adapters);
    });
}

void AdsInappManager::OnAdsInitialized(const std::vector<sdk::AdapterStatus>& adapters) {
    for (const auto& adapter : adapters) {
        Diagnostic("adapter " + adapter.name + (adapter.ready ? " ready" : " not ready") + ": " +
                   adapter.description);
        // One ready adapter is enough. If none is ready the flag stays false, no banner is
        // requested, and a later InitializeAds call may try again.
        if (adapter.ready) isAdsInitialized = true;
    }
    if (isAdsInitialized && usingBannerAd) StartSequence(RequestBannerLater(0.1f));
}

engine::Sequence AdsInappManager::RequestBannerLater(float gameSeconds) {
    co_await engine::Wait(gameSeconds);
    RequestBanner();
}

// Copies the remote value "interstitial_after_attempt" into "Interstitial_Call_After" a single
// time. The saved "firsttimeenter" flag then blocks the copy in later runs too, so a remote value
// that changes afterwards does not get through here.
void AdsInappManager::AfterAttemptInterstitial() {
    auto& prefs = engine::prefs();
    if (prefs.GetInt("firsttimeenter") != 0) return;
    prefs.SetInt("firsttimeenter", 1);
    prefs.SetFloat("Interstitial_Call_After", prefs.GetFloat("interstitial_after_attempt"));
    prefs.Save();
}

namespace {

bool SwitchOn(const char* key) {
    // Only the exact text "false" switches off; "False" or "0" leaves the feature on.
    return engine::prefs().GetString(key) != "false";
}

// A delay or rate at or below 0 (or an absent one) would retry every frame: the registered
// default stands instead.
float Seconds(const char* key) {
    // NaN and infinity are refused along with zero and negatives: a saved -5 gives way to the
    // registered number. A key without a registered number yields 0, so a new key read this way
    // needs a positive one.
    const float saved = engine::prefs().GetFloat(key);
    if (std::isfinite(saved) && saved > 0.0f) return saved;
    return static_cast<float>(RemoteConfig::RegisteredNumber(key).value_or(0.0));
}

}  // namespace

// The fields are copies of the saved values, so a new value in the preferences has no effect on
// them until this runs again.
void AdsInappManager::UpdatedRemoteKeys() {
    show_banner_ad = SwitchOn("show_banner_ad");
    show_interstitial_ad = SwitchOn("show_interstitial_ad");
    show_rewarded_ad = SwitchOn("show_rewarded_ad");
    show_appopen_ad = SwitchOn("show_appopen_ad");
    show_mrec_ad = SwitchOn("show_mrec_ad");
    Stop_Ads_After_10_Clicks = SwitchOn("Stop_Ads_After_10_Clicks");
    banner_ad_retry_delay = Seconds("banner_ad_retry_delay");
    mrec_ad_retry_delay = Seconds("mrec_ad_retry_delay");
    banner_ad_refresh_rate = Seconds("banner_ad_refresh_rate");
    mrec_ad_refresh_rate = Seconds("mrec_ad_refresh_rate");
}

// Sends two events per call, the named one and then "user_clicked_ad", so it suits clicks on
// advertisements; the LogEventInGame versions send just the one they are given.
void AdsInappManager::LogEvent(const std::string& name) {
    if (!IsAnalyticsInitialize) return;
    sdk::Analytics().LogEvent(name);
    sdk::Analytics().LogEvent("user_clicked_ad");
}

void AdsInappManager::LogEventInGame(const std::string& Log1, const std::string& Log2,
                                     const std::string& Log3) {
    if (!IsAnalyticsInitialize) return;
    Diagnostic("event " + Log1 + " " + Log2 + "=" + Log3);
    sdk::Analytics().LogEvent(Log1, sdk::AnalyticsParameter{Log2, Log3});
}

void AdsInappManager::LogEventInGame(const std::string& Log1) {
    if (!IsAnalyticsInitialize) return;
    sdk::Analytics().LogEvent(Log1);
}

engine::Sequence AdsInappManager::PermitAppOpenAdShow() {
    // Real time keeps the wait at three seconds even while game time stands still. Overlapping
    // calls do not cancel each other: after calls at 0 s and 2 s the flag is set at 3 s, and again
    // at 5 s.
    co_await engine::WaitReal(3.0f);
    showAppOpenAd = true;
}

void AdsInappManager::StartPermit() {
    StartSequence(PermitAppOpenAdShow());
}

void AdsInappManager::HideLoadingCloseButtons() {
    SetActive(RewardedAdloadingAdPanelCloseBtn, false);
    SetActive(AppOpenAdloadingAdPanelCloseBtn, false);
}

// Goes to the crash reporter whatever IsDebuging says, whereas Diagnostic writes to the log and
// only with that flag set.
void AdsInappManager::Breadcrumb(const std::string& line) {
    sdk::Crash().Log(line);
}

void AdsInappManager::Diagnostic(const std::string& line) {
    if (IsDebuging) engine::LogInfo("ads: {}", line);
}

bool AdsInappManager::CanShow(const std::shared_ptr<sdk::FullScreenAd>& ad) const {
    // The pointer is tested first, so an advertisement that was never loaded counts as not
    // showable and callers need no null check of their own.
    return ad && ad->CanShowAd();
}

}  // namespace services
