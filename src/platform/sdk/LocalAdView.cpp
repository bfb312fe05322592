/*
 * Keeps a banner's UI object in step with the loaded, visible and destroyed flags. LoadAd hands
 * the request to LocalAds, which answers later through FinishLoad; a successful load, Show and
 * Hide all end in Refresh, where the object is switched on or off.
 */
#include "platform/sdk/LocalAdView.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalAds.h"

namespace engine::sdk {

LocalAdView::LocalAdView(LocalAds& ads, AdFormat format, std::string unitId, GameObject* view)
    : ads_(&ads), format_(format), unitId_(std::move(unitId)), view_(view) {}

LocalAdView::~LocalAdView() {
    // A view dropped without Destroy still leaves the screen.
    if (GameObject* view = view_.Get()) view->world().Destroy(view);
}

void LocalAdView::LoadAd() {
    if (destroyed_) return;
    if (LocalAds* ads = ads_.Get()) ads->StartViewLoad(shared_from_this());
}

void LocalAdView::Show() {
    visible_ = true;
    Refresh();
}

void LocalAdView::Hide() {
    visible_ = false;
    Refresh();
}

void LocalAdView::Destroy() {
    // Set first and never cleared, so a load still waiting in LocalAds ends in FinishLoad without
    // raising events.
    destroyed_ = true;
    if (GameObject* view = view_.Get()) view->world().Destroy(view);
    view_.Reset();
}

bool LocalAdView::OnScreen() const {
    const GameObject* view = view_.Get();
    return view && view->activeSelf() && !destroyed_;
}

void LocalAdView::FinishLoad(bool filled, const AdError& error) {
    if (destroyed_) return;
    auto keep = shared_from_this();  // a handler may drop its last reference to us
    // A failed reload leaves loaded_ alone, so a banner that loaded earlier stays on screen.
    if (!filled) {
        OnBannerAdLoadFailed.Invoke(error);
        return;
    }
    loaded_ = true;
    OnBannerAdLoaded.Invoke();
    Refresh();
}

void LocalAdView::Click() {
    if (!OnScreen()) return;
    auto keep = shared_from_this();
    OnAdClicked.Invoke();
    OnAdFullScreenContentOpened.Invoke();
    OnAdFullScreenContentClosed.Invoke();
}

void LocalAdView::Refresh() {
    GameObject* view = view_.Get();
    if (!view) return;
    const bool onScreen = loaded_ && visible_ && !destroyed_;
    view->SetActive(onScreen);
    if (onScreen && !impressionSent_) {
        // Marked before the handlers run, so one that calls Show again cannot record a second
        // impression.
        impressionSent_ = true;
        auto keep = shared_from_this();
        OnAdImpressionRecorded.Invoke();
        OnAdPaid.Invoke(AdValue{});
    }
}

}  // namespace engine::sdk
