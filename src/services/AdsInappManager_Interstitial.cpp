// Interstitial: pre-load, the gated show, the buffered show every panel change waits on, and
// the long loading overlay.
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsInappManager.h"

namespace services {

namespace sdk = engine::sdk;

namespace {

// The buffered show tests for a loaded advertisement 0.25 s, 3.125 s and 6 s after its request.
constexpr float kFirstTest = 0.25f;
// Three tests have two gaps between them: 0.25 + 2 x 2.875 = 6 s. Changing the number of tests or
// either wait moves the moment at which the buffered show gives up.
constexpr float kBetweenTests = 2.875f;
constexpr int kTests = 3;
constexpr float kBeforeShow = 1.0f;
// Seconds the long overlay stands before the buffered show is asked for; that show adds its own
// waits on top.
constexpr float kLenghtyLoading = 6.9f;

}  // namespace

bool AdsInappManager::CanShowInterstitial() const {
    return CanShow(interstitial);
}

bool AdsInappManager::IsInterstitialReady() {
    return CanShowInterstitial();
}

void AdsInappManager::RequestInterstitial(bool isLoading) {
    if (!isAdsInitialized || !PassesGates(show_interstitial_ad) || !isInterstitialAllowedToLoad)
        return;
    // Lowered before the checks below, so it also stays down when a run is skipped or an
    // advertisement is already held. A failed load, a close or a failed show raises it again.
    isInterstitialAllowedToLoad = false;
    auto& prefs = engine::prefs();
    // The first runs of an installation skip interstitials; loading stays withdrawn this run.
    if (const float skips = prefs.GetFloat("Interstitial_Call_After"); skips > 0.0f) {
        // Each skipped run takes one off. With a stored 2, this run leaves 1, the next leaves 0,
        // and the third run loads.
        prefs.SetFloat("Interstitial_Call_After", skips - 1.0f);
        prefs.Save();
        return;
    }
    if (CanShowInterstitial()) return;
    if (isLoading) SetActive(loadingAdPanel, true);
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    Breadcrumb("Request For load Ad Interstitial");
    // The load may outlive the manager; the Ref then gives null and the answer is dropped.
    engine::Ref<AdsInappManager> self(this);
    sdk::Ads().Load(sdk::AdFormat::Interstitial, interstitialID1,
                    [self](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> e) {
                        if (AdsInappManager* ads = self.Get())
                            ads->OnInterstitialLoaded(std::move(ad), std::move(e));
                    });
}

void AdsInappManager::OnInterstitialLoaded(std::shared_ptr<sdk::FullScreenAd> ad,
                                           std::optional<sdk::AdError> error) {
    if (error || !ad) {
        // Lets a later call try again; nothing here retries by itself, unlike the banner.
        isInterstitialAllowedToLoad = true;
        Breadcrumb("Interstitial Ad fail to load");
        return;
    }
    interstitial = std::move(ad);
    isInterstitialAllowedToLoad = false;
    SubscribeInterstitial();
    Breadcrumb("Interstitial ad loaded");
}

void AdsInappManager::SubscribeInterstitial() {
    sdk::FullScreenAd& ad = *interstitial;
    // Identity only: the closed listener releases the held advertisement just when it is the one
    // that closed.
    const sdk::FullScreenAd* which = &ad;
    ad.OnAdClicked.AddListener(this, [this] {
        ClickCount_for_Ad();
        LogEvent("ad_interstitial_clicked");
        Breadcrumb("Interstitial ad click");
    });
    ad.OnAdFullScreenContentClosed.AddListener(this, [this, which] {
        if (interstitial.get() == which) {
            interstitial->Destroy();
            interstitial.reset();
        }
        SetActive(loadingAdPanel, false);
        StartPermit();
        isInterstitialAllowedToLoad = true;
        Breadcrumb("Interstitial ad close");
    });
    // The advertisement stays held after a failed show. The next RequestInterstitial destroys it
    // before loading, provided it can no longer be shown.
    ad.OnAdFullScreenContentFailed.AddListener(this, [this](const sdk::AdError&) {
        SetActive(loadingAdPanel, false);
        StartPermit();
        isInterstitialAllowedToLoad = true;
        Breadcrumb("Interstitial fail to show");
    });
}

void AdsInappManager::ShowInterstitial() {
    TryShowInterstitial();
}

// True means that the show sequence was started, not that an advertisement appeared: the sequence
// waits one second and tests again. On false the loading overlay is left as it was, so the caller
// has to take it down.
bool AdsInappManager::TryShowInterstitial() {
    HideLoadingCloseButtons();
    if (!PassesGates(show_interstitial_ad) || !CanShowInterstitial()) return false;
    Breadcrumb("Show Interstitial");
    StartSequence(ShowInterstitialSequence());
    return true;
}

engine::Sequence AdsInappManager::ShowInterstitialSequence() {
    SetActive(loadingAdPanel, true);
    co_await engine::WaitReal(kBeforeShow);
    // Leaving a full-screen advertisement can bring the application back to the foreground, which
    // would offer an app-open advertisement on top. Every way out of the show therefore goes
    // through StartPermit, including the branch below where nothing is left to show.
    showAppOpenAd = false;
    if (CanShowInterstitial()) {
        interstitial->Show();
    } else {
        SetActive(loadingAdPanel, false);
        StartPermit();
    }
}

void AdsInappManager::ShowInterstitialAfterBuffer(bool isLoadingPanelNeeded, float waitTime) {
    ShowInterstitialAfterBuffer(isLoadingPanelNeeded, AdCallback(), waitTime);
}

// Runs one buffered show at a time. The first caller's callback is kept apart and the callbacks of
// later callers are queued; FinishBufferedShow runs them all when that show is decided. A queued
// caller's panel choice and wait time are not used.
void AdsInappManager::ShowInterstitialAfterBuffer(bool isLoadingPanelNeeded, AdCallback callBack,
                                                  float waitTime) {
    if (showInterstitialFunctionAlreadyCalled) {
        // No second load, wait or show; but the caller's next panel must still open.
        waitingCallBacks_.push_back(std::move(callBack));
        return;
    }
    showInterstitialFunctionAlreadyCalled = true;
    runningCallBack_ = std::move(callBack);
    // Without a network the callback runs before this function returns, so callers must have their
    // own state ready before the call.
    if (!CheckNetworkAvailablity()) {
        SetActive(loadingAdPanel, false);
        FinishBufferedShow();
        return;
    }
    // A negative, infinite or NaN wait becomes 0, so a bad value cannot hold back the callbacks.
    if (!std::isfinite(waitTime) || waitTime < 0.0f) waitTime = 0.0f;
    StartSequence(RunBufferedShow(isLoadingPanelNeeded, waitTime));
}

engine::Sequence AdsInappManager::RunBufferedShow(bool isLoadingPanelNeeded, float waitTime) {
    co_await engine::WaitReal(waitTime);
    if (isLoadingPanelNeeded) SetActive(loadingAdPanel, true);
    // May well do nothing, for instance when an advertisement is already held or a load is
    // running. The tests below look at the held advertisement, whichever request brought it.
    RequestInterstitial(isLoadingPanelNeeded);
    co_await engine::WaitReal(kFirstTest);
    for (int test = 1;; ++test) {
        if (CanShowInterstitial()) {
            // A loaded advertisement that its gates refuse must not leave the overlay up.
            if (!TryShowInterstitial()) SetActive(loadingAdPanel, false);
            break;
        }
        if (test == kTests) {
            SetActive(loadingAdPanel, false);
            break;
        }
        co_await engine::WaitReal(kBetweenTests);
    }
    // Reached as soon as a show is started or given up. The callbacks do not wait for the
    // advertisement to close: they run while ShowInterstitialSequence is still in its one-second
    // wait, so the caller's panel changes first.
    FinishBufferedShow();
}

void AdsInappManager::FinishBufferedShow() {
    // The flag is lowered and both callback stores are emptied before anything runs. A callback
    // that asks for another buffered show thus starts a fresh one, instead of adding to the list
    // being walked.
    showInterstitialFunctionAlreadyCalled = false;
    AdCallback running = std::move(runningCallBack_);
    runningCallBack_ = AdCallback();
    std::vector<AdCallback> waiting = std::move(waitingCallBacks_);
    waitingCallBacks_.clear();
    // The running show's callback first, then those asked for meanwhile, in order. A callback
    // whose caller's scene is gone is skipped.
    if (running && !running.Run())
        engine::LogDebug("buffered interstitial: its caller is gone; callback skipped");
    for (const AdCallback& callBack : waiting)
        if (callBack && !callBack.Run())
            engine::LogDebug("buffered interstitial: a waiting caller is gone; callback skipped");
}

void AdsInappManager::StartLenghtLoadingPanel() {
    SetActive(lenghtyLoadingPanel, true);
    // Loads ahead while the overlay stands, so that an advertisement may be ready by the first
    // test of the buffered show.
    RequestInterstitial(false);
    HideBanner();
    ShowMREC();
    StartSequence(RunLenghtLoadingPanel());
}

engine::Sequence AdsInappManager::RunLenghtLoadingPanel() {
    co_await engine::WaitReal(kLenghtyLoading);
    // With no other buffered show running, the callback comes at the earliest 6.9 + 0.5 + 0.25 =
    // 7.65 s after the start and at the latest after 6.9 + 0.5 + 6 = 13.4 s. Without a network it
    // comes at 6.9 s.
    ShowInterstitialAfterBuffer(
        true, AdCallback(this, [this] { FunctionalityCalledAfterLenghtyLoading(); }), 0.5f);
    co_await engine::WaitReal(0.1f);
}

void AdsInappManager::ShowLongLoading(bool shown) {
    if (!lenghtyLoadingPanel) {
        engine::LogWarn("ad manager: no long loading overlay to switch {}", shown ? "on" : "off");
        return;
    }
    SetActive(lenghtyLoadingPanel, shown);
}

// Undoes StartLenghtLoadingPanel: the overlay goes, the banner returns and the rectangle is
// hidden.
void AdsInappManager::FunctionalityCalledAfterLenghtyLoading() {
    SetActive(lenghtyLoadingPanel, false);
    ShowBanner();
    HideMREC();
}

}  // namespace services
