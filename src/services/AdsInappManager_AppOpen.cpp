// App-open advertisements: offered when the application comes back to the foreground, held
// back while another full-screen advertisement is up and for 3 s after it.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsInappManager.h"

namespace services {

namespace sdk = engine::sdk;

namespace {

// Seconds the loading overlay stands before a held advertisement is shown.
constexpr float kBeforeShow = 1.0f;
constexpr float kCloseButtonAfter = 5.0f;

}  // namespace

// Tests flags only; callers add the click pause and the model list themselves. showAppOpenAd is
// cleared just before an interstitial or rewarded advertisement is shown, while isShowingAd
// follows the app-open advertisement itself.
bool AdsInappManager::AppOpenPermitted() const {
    return showAppOpenAd && isAdsInitialized && !isShowingAd && show_appopen_ad;
}

void AdsInappManager::OnAppStateChanged(sdk::AppState state) {
    Diagnostic(state == sdk::AppState::Foreground ? "application in the foreground"
                                                  : "application in the background");
    if (state != sdk::AppState::Foreground) return;
    // Must come first: dropping an expired advertisement also frees the request flag, without
    // which RequestAppOpenAd below would return at once.
    DiscardStaleAppOpenAd();
    if (CanShow(appOpenAd))
        StartSequence(ShowAppOpenAtOnce());
    else
        RequestAppOpenAd();
}

// A held advertisement that can no longer be shown (expired) would keep "one request at a
// time" set for the rest of the run.
bool AdsInappManager::DiscardStaleAppOpenAd() {
    // An advertisement that is on screen is left alone even if it no longer reports itself
    // showable; its closed listener destroys it.
    if (!appOpenAd || appOpenAd->CanShowAd() || isShowingAd) return false;
    appOpenAd->Destroy();
    appOpenAd.reset();
    Only_One_AppOpen_Ad_Req_Allow = false;
    Breadcrumb("App open ad discarded, it can no longer be shown");
    return true;
}

void AdsInappManager::RequestAppOpenAd() {
    if (!showAppOpenAd || !isAdsInitialized || isShowingAd || Only_One_AppOpen_Ad_Req_Allow ||
        !PassesGates(show_appopen_ad))
        return;
    // Stays set while the load runs and while the loaded advertisement is held. A failed load, a
    // close, a failed show or a discard releases it.
    Only_One_AppOpen_Ad_Req_Allow = true;
    SetActive(loadingAdPanel, true);
    HideLoadingCloseButtons();
    IsAppOpenAdNotLoaded = false;
    stopappopenpanelclosebtn = true;
    // Stops the timer of an earlier request. Otherwise, if a load failed after 2 s and a new one
    // began at 3 s, the old timer would bring up the close button 2 s into the new request instead
    // of 5 s.
    if (appOpenCloseButton_) StopSequence(appOpenCloseButton_);
    appOpenCloseButton_ = StartSequence(ScheduleAppOpenCloseButton());
    Breadcrumb("load request for app open ad");
    // The answer may arrive after this manager is destroyed, so the callback holds a Ref and does
    // nothing when it comes back null.
    engine::Ref<AdsInappManager> self(this);
    sdk::Ads().Load(sdk::AdFormat::AppOpen, appOpenAdID,
                    [self](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> e) {
                        if (AdsInappManager* ads = self.Get())
                            ads->OnAppOpenLoaded(std::move(ad), std::move(e));
                    });
}

// Real time, like the rewarded overlay's close button.
engine::Sequence AdsInappManager::ScheduleAppOpenCloseButton() {
    co_await engine::WaitReal(kCloseButtonAfter);
    // The handle is cleared before the sequence ends, so a later request does not try to stop a
    // finished timer.
    appOpenCloseButton_ = 0;
    AppOpenAdLoadingPanel();
}

void AdsInappManager::AppOpenAdLoadingPanel() {
    // The flag is lowered once the load has answered, so a timer that fires later leaves the
    // button hidden.
    if (stopappopenpanelclosebtn) SetActive(AppOpenAdloadingAdPanelCloseBtn, true);
}

void AdsInappManager::OnAppOpenLoaded(std::shared_ptr<sdk::FullScreenAd> ad,
                                      std::optional<sdk::AdError> error) {
    if (error || !ad) {
        SetActive(loadingAdPanel, false);
        Only_One_AppOpen_Ad_Req_Allow = false;
        stopappopenpanelclosebtn = false;
        Breadcrumb("App open fail to load");
        return;
    }
    appOpenAd = std::move(ad);
    SubscribeAppOpen();
    Only_One_AppOpen_Ad_Req_Allow = true;
    stopappopenpanelclosebtn = false;
    // The player who closed the overlay sees it at the next foreground instead.
    if (!IsAppOpenAdNotLoaded) {
        SetActive(AppOpenAdloadingAdPanelCloseBtn, false);
        ShowAppOpenAfterLoad();
    }
    Breadcrumb("app open Ad Loaded");
}

// Conditions may have changed while the load ran, so they are tested again. An advertisement that
// is still showable but not permitted now stays held for the next occasion.
void AdsInappManager::ShowAppOpenAfterLoad() {
    if (AppOpenPermitted() && CheckTimeDifference() && CanShow(appOpenAd)) {
        PresentAppOpenAd("show app open_afterLoad");
        return;
    }
    SetActive(loadingAdPanel, false);
    DiscardStaleAppOpenAd();
}

engine::Sequence AdsInappManager::ShowAppOpenAtOnce() {
    if (!AppOpenPermitted() || !CheckTimeDifference() || !GiveAccess()) co_return;
    SetActive(loadingAdPanel, true);
    co_await engine::WaitReal(kBeforeShow);
    // Tested again because the advertisement may have expired or gone during the one-second wait.
    if (CanShow(appOpenAd)) {
        PresentAppOpenAd("show app open_direct");
    } else {
        SetActive(loadingAdPanel, false);
        DiscardStaleAppOpenAd();
    }
}

void AdsInappManager::PresentAppOpenAd(const char* breadcrumb) {
    // Both flags must be recorded before the Hide calls, which clear isBannerShowing and
    // isMRECShowing. The closed listener uses them to bring back just what was up.
    if (isBannerShowing) bannerhiddenforappopen = true;
    if (isMRECShowing) Mrechiddenforappopen = true;
    HideBanner();
    HideMREC();
    appOpenAd->Show();
    Breadcrumb(breadcrumb);
}

void AdsInappManager::SubscribeAppOpen() {
    sdk::FullScreenAd& ad = *appOpenAd;
    // Used for comparing addresses only and not dereferenced: a late event from an old
    // advertisement must not destroy a newer one held in appOpenAd.
    const sdk::FullScreenAd* which = &ad;
    ad.OnAdFullScreenContentOpened.AddListener(this, [this] {
        isShowingAd = true;
        Breadcrumb("App open ad open");
    });
    ad.OnAdFullScreenContentClosed.AddListener(this, [this, which] {
        Only_One_AppOpen_Ad_Req_Allow = false;
        if (appOpenAd.get() == which) {
            appOpenAd->Destroy();
            appOpenAd.reset();
        }
        isShowingAd = false;
        if (usingBannerAd && bannerhiddenforappopen) {
            bannerhiddenforappopen = false;
            ShowBanner();
        }
        if (usingMREC && Mrechiddenforappopen) {
            Mrechiddenforappopen = false;
            ShowMREC();
        }
        SetActive(loadingAdPanel, false);
        StartPermit();
        Breadcrumb("App open ad close");
    });
    ad.OnAdFullScreenContentFailed.AddListener(this, [this, which](const sdk::AdError&) {
        Only_One_AppOpen_Ad_Req_Allow = false;
        if (appOpenAd.get() == which) {
            appOpenAd->Destroy();
            appOpenAd.reset();
        }
        SetActive(loadingAdPanel, false);
        Breadcrumb("App open ad fail to show");
    });
    ad.OnAdClicked.AddListener(this, [this] {
        ClickCount_for_Ad();
        LogEvent("ad_appopenclicked");
        Breadcrumb("App open ad click");
    });
}

// Closes the overlay but does not cancel the load. IsAppOpenAdNotLoaded tells OnAppOpenLoaded to
// keep the advertisement without showing it.
void AdsInappManager::AppOpenAdLoadingCloseBtn() {
    IsAppOpenAdNotLoaded = true;
    SetActive(AppOpenAdloadingAdPanelCloseBtn, false);
    SetActive(loadingAdPanel, false);
    StartPermit();
}

void AdsInappManager::ShowAppOpenAd() {
    SetActive(AppOpenAdloadingAdPanelCloseBtn, false);
    DiscardStaleAppOpenAd();
    if (CanShow(appOpenAd))
        StartSequence(ShowAppOpenAtOnce());
    else
        RequestAppOpenAd();
}

}  // namespace services
