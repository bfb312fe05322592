// Banner and medium rectangle: requested once, kept for the run, shown and hidden on demand;
// a failed load retries later in game time.
#include "platform/sdk/Sdk.h"
#include "services/AdsInappManager.h"

namespace services {

namespace sdk = engine::sdk;

// The allow flag drops with the first request and rises again when a load fails, so a second call
// while a banner is loading or loaded does nothing.
void AdsInappManager::RequestBanner() {
    if (!isAdsInitialized || !PassesGates(show_banner_ad) || !isBannerAllowedToRequestAd) return;
    if (bannerView) bannerView->Destroy();
    isBannerAllowedToRequestAd = false;
    const sdk::AdSize size =
        isUsingAdaptiveBanner ? sdk::AdSize::AdaptiveFullWidth : sdk::AdSize::Banner;
    bannerView = sdk::Ads().CreateAdView(bannerID, size, sdk::AdPositionFromCode(selectAdPosition));
    SubscribeBanner();
    bannerView->LoadAd();
    Breadcrumb("Bannner ad request for load");
}

void AdsInappManager::SubscribeBanner() {
    sdk::AdView& view = *bannerView;
    view.OnBannerAdLoaded.AddListener(this, [this] {
        isBannerAllowedToRequestAd = false;
        isBannerLoaded = true;
        if (bannerView) bannerView->Show();
        // isBannerShowing holds what the game last asked for. A banner that finishes loading after
        // HideBanner was called is hidden again here.
        if (!isBannerShowing) HideBanner();
        Breadcrumb("Banner ad is loaded");
    });
    view.OnBannerAdLoadFailed.AddListener(this, [this](const sdk::AdError&) {
        if (bannerView) bannerView->Destroy();
        bannerView.reset();
        // Must be set before the retry runs, or RequestBanner would refuse it. The delay is the
        // sum of the two settings: 30 and 5, for example, would give 35 s of game time.
        isBannerAllowedToRequestAd = true;
        StartSequence(RetryAfter(banner_ad_refresh_rate + banner_ad_retry_delay, true));
        Breadcrumb("Banner ad fail to load");
    });
    view.OnAdClicked.AddListener(this, [this] {
        ClickCount_for_Ad();
        LogEvent("ad_banner_clicked");
        Breadcrumb("Banner ad is clicked");
    });
}

// Does not request a banner itself, unlike ShowMREC. When a gate refuses, isBannerShowing keeps
// its earlier value.
void AdsInappManager::ShowBanner() {
    if (!PassesGates(show_banner_ad) || !usingBannerAd) return;
    if (isBannerLoaded && bannerView) {
        bannerView->Show();
        Breadcrumb("Bannner ad show");
    }
    // A banner still loading comes up as soon as it loads.
    isBannerShowing = true;
}

void AdsInappManager::HideBanner() {
    // Cleared even when there is no view yet, so that a banner still loading does not stay up once
    // it arrives.
    isBannerShowing = false;
    if (!bannerView) return;
    bannerView->Hide();
    Breadcrumb("Banner ad hide");
}

void AdsInappManager::RequestMREC() {
    if (!PassesGates(show_mrec_ad) || !isMrecAllowedToRequestAd) return;
    if (bannerMREC) bannerMREC->Destroy();
    isMrecAllowedToRequestAd = false;
    bannerMREC = sdk::Ads().CreateAdView(bannerMRECID, sdk::AdSize::MediumRectangle,
                                         sdk::AdPositionFromCode(MRECBannerPosition));
    SubscribeMrec();
    bannerMREC->LoadAd();
}

void AdsInappManager::SubscribeMrec() {
    sdk::AdView& view = *bannerMREC;
    view.OnBannerAdLoaded.AddListener(this, [this] {
        // There is no separate loaded flag as for the banner: ShowMREC goes by whether the view
        // exists.
        isMrecAllowedToRequestAd = false;
        if (bannerMREC) bannerMREC->Show();
        if (!isMRECShowing) HideMREC();
        Breadcrumb("Mrec is loaded");
    });
    view.OnBannerAdLoadFailed.AddListener(this, [this](const sdk::AdError&) {
        if (bannerMREC) bannerMREC->Destroy();
        bannerMREC.reset();
        // As for the banner, the flag has to be up again before RetryAfter calls RequestMREC.
        isMrecAllowedToRequestAd = true;
        StartSequence(RetryAfter(mrec_ad_refresh_rate + mrec_ad_retry_delay, false));
        Breadcrumb("Mrec ad fail to load");
    });
    view.OnAdClicked.AddListener(this, [this] {
        ClickCount_for_Ad();
        LogEvent("ad_mrec_clicked");
        Breadcrumb("Mrec ad is clicked");
    });
    view.OnAdFullScreenContentOpened.AddListener(this, [this] { Breadcrumb("Mrec ad is open"); });
    view.OnAdFullScreenContentClosed.AddListener(this, [this] { Breadcrumb("Mrec ad is close"); });
}

void AdsInappManager::ShowMREC() {
    if (!PassesGates(show_mrec_ad)) return;
    // Set before the request below, because the loaded listener reads it to decide whether the new
    // rectangle stays visible.
    isMRECShowing = true;
    if (bannerMREC) {
        bannerMREC->Show();
        Breadcrumb("Mrec ad show");
    } else {
        RequestMREC();  // the MREC loads on first demand
    }
}

void AdsInappManager::HideMREC() {
    // A rectangle whose load is still running sees this flag on arrival and is hidden.
    isMRECShowing = false;
    if (!bannerMREC) return;
    bannerMREC->Hide();
    Breadcrumb("Mrec ad hide");
}

// Game time: a retry stands still while a pop-up has stopped the game.
engine::Sequence AdsInappManager::RetryAfter(float gameSeconds, bool banner) {
    // The request tests its gates afresh after the wait. Only a failed load starts another retry,
    // so a request refused at that moment ends the chain.
    co_await engine::Wait(gameSeconds);
    if (banner)
        RequestBanner();
    else
        RequestMREC();
}

}  // namespace services
