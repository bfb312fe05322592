/*
 * Carries one full-screen advertisement from loaded to shown to closed. Show may succeed once: it
 * has LocalAds open the view and then raises the opening events. The view's countdown calls Finish
 * and its buttons call Click and Close; view_ is the mark of being on screen, and once it is empty
 * those calls do nothing.
 */
#include "platform/sdk/LocalFullScreenAd.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalAds.h"

namespace engine::sdk {

LocalFullScreenAd::LocalFullScreenAd(LocalAds& ads, AdFormat format, std::string unitId,
                                     const FormatOutcome& outcome, double loadedAt)
    : ads_(&ads),
      format_(format),
      unitId_(std::move(unitId)),
      outcome_(outcome),
      loadedAt_(loadedAt) {}

LocalFullScreenAd::~LocalFullScreenAd() {
    if (GameObject* view = view_.Get()) view->world().Destroy(view);
}

bool LocalFullScreenAd::Expired() const {
    // Zero or less means no expiry. With expiresAfter at 10 and a load at 100 s, the advertisement
    // expires from 110 s on.
    if (outcome_.expiresAfter <= 0.0f) return false;
    const Engine* engine = Engine::Current();
    return engine && engine->time.realtimeSinceStartup() - loadedAt_ >= outcome_.expiresAfter;
}

bool LocalFullScreenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && !Expired() && ads_;
}

void LocalFullScreenAd::Show(RewardCallback onReward) {
    LocalAds* ads = ads_.Get();
    // A destroyed advertisement, or one whose LocalAds is gone, returns without any event; other
    // refusals are reported a frame later.
    if (!ads || destroyed_) return;
    if (!CanShowAd()) {
        ads->ReportShowFailed(shared_from_this(), {AdErrorCode::kInternal,
                                                   "the advertisement was already shown, "
                                                   "has expired or was destroyed"});
        return;
    }
    shown_ = true;  // an advertisement is shown once, whatever happens next
    if (outcome_.failToShow) {
        ads->ReportShowFailed(shared_from_this(),
                              {AdErrorCode::kInternal, "failed to show (scripted outcome)"});
        return;
    }
    onReward_ = std::move(onReward);
    view_ = ads->OpenFullScreenView(shared_from_this());
    auto keep = shared_from_this();
    OnAdFullScreenContentOpened.Invoke();
    OnAdImpressionRecorded.Invoke();
    OnAdPaid.Invoke(AdValue{});
}

void LocalFullScreenAd::Destroy() {
    destroyed_ = true;
    // Drops whatever the callback captured, which might include a reference to this advertisement.
    onReward_ = nullptr;
    if (GameObject* view = view_.Get()) view->world().Destroy(view);
    view_.Reset();
}

void LocalFullScreenAd::Click() {
    if (!OnScreen()) return;
    auto keep = shared_from_this();
    OnAdClicked.Invoke();
}

void LocalFullScreenAd::Close() {
    GameObject* view = view_.Get();
    if (!view) return;
    view->world().Destroy(view);
    // Emptied before the event, so a handler that calls Close again finds no view and the closed
    // event is not repeated.
    view_.Reset();
    auto keep = shared_from_this();
    OnAdFullScreenContentClosed.Invoke();
}

void LocalFullScreenAd::Finish() {
    if (!OnScreen()) return;
    auto keep = shared_from_this();
    if (format_ == AdFormat::Rewarded && !rewardEarned_) {
        rewardEarned_ = true;
        // Runs a copy, because the handler may call Destroy, which clears onReward_ during the
        // call. Close below then finds no view and returns.
        if (auto onReward = onReward_) onReward(Reward{});
    }
    Close();
}

void LocalFullScreenAd::RaiseShowFailed(const AdError& error) {
    if (destroyed_) return;
    auto keep = shared_from_this();
    OnAdFullScreenContentFailed.Invoke(error);
}

}  // namespace engine::sdk
