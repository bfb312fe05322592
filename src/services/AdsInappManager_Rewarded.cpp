// Rewarded advertisements: asked for with a reason, loaded on demand behind the loading
// overlay, and granted through the reward dispatch at the end of the frame they were earned.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsInappManager.h"
#include "services/RewardDispatch.h"

namespace services {

namespace sdk = engine::sdk;

namespace {

constexpr float kBeforeShow = 1.0f;
constexpr float kCloseButtonAfter = 5.0f;
// Seconds the notice about a missing advertisement stays up.
constexpr float kNoAdNotice = 1.5f;

}  // namespace

// Entry point for reward buttons. It stores what is to be granted, then either shows the held
// advertisement or loads one that shows itself on arrival.
void AdsInappManager::FetchAndCheckRewardedAd(std::string rewardID, int rewardint) {
    SetActive(RewardedAdloadingAdPanelCloseBtn, false);
    if (!isAdsInitialized || !show_rewarded_ad) {
        RefuseRewarded();
        return;
    }
    // Kept until GetReward passes them on. There is one pair only, so the latest accepted call
    // decides what is granted, even if an earlier call started the load. A call refused above
    // leaves the pair untouched.
    sName = std::move(rewardID);
    temp = rewardint;
    // A held advertisement that can no longer be shown would block every later load.
    if (rewardedAd && !rewardedAd->CanShowAd() && !rewardedShowing_) {
        rewardedAd->Destroy();
        rewardedAd.reset();
        isRewardedAdAllowedToLoad = true;
    }
    if (CanShow(rewardedAd))
        StartSequence(ShowRewardedAtOnce());
    else
        RequestRewardedAd();
}

// Common way out when nothing can be shown: overlay down, notice up, and StartPermit as after a
// finished show.
void AdsInappManager::RefuseRewarded() {
    SetActive(loadingAdPanel, false);
    HideNoAdPanel();
    StartPermit();
}

engine::Sequence AdsInappManager::ShowRewardedAtOnce() {
    SetActive(loadingAdPanel, true);
    co_await engine::WaitReal(kBeforeShow);
    ShowHeldRewarded("Show Rewarded_Ad_Direct");
}

// Shows the held advertisement with its reward callback, or tells the player there is none.
void AdsInappManager::ShowHeldRewarded(const char* breadcrumb) {
    // Tested here because both paths arrive after a delay, one after the one-second wait and the
    // other after a load.
    if (!CanShow(rewardedAd)) {
        RefuseRewarded();
        return;
    }
    // Holds back app-open advertisements until the closed or failed listener calls StartPermit.
    showAppOpenAd = false;
    engine::Ref<AdsInappManager> self(this);
    // Set before Show, so that a FetchAndCheckRewardedAd call made meanwhile does not destroy the
    // advertisement on screen as unusable.
    rewardedShowing_ = true;
    rewardedAd->Show([self](const sdk::Reward&) {
        if (AdsInappManager* ads = self.Get()) ads->OnRewardEarned();
    });
    Breadcrumb(breadcrumb);
}

void AdsInappManager::RequestRewardedAd() {
    if (!isAdsInitialized || !PassesGates(show_rewarded_ad) || !isRewardedAdAllowedToLoad) {
        RefuseRewarded();
        return;
    }
    SetActive(loadingAdPanel, true);
    IsRewardedAdNotLoaded = false;
    // Stays down while a load runs or its result is held; a failed load, a close, a failed show or
    // a discard in FetchAndCheckRewardedAd raises it.
    isRewardedAdAllowedToLoad = false;
    stoprewardpanelclosebtn = true;
    HideLoadingCloseButtons();
    // Stops the previous request's timer, which would otherwise bring up the button before this
    // request's own 5 s are over.
    if (rewardedCloseButton_) StopSequence(rewardedCloseButton_);
    rewardedCloseButton_ = StartSequence(ScheduleRewardedCloseButton());
    Breadcrumb("Rewarded ad request to load");
    engine::Ref<AdsInappManager> self(this);
    sdk::Ads().Load(sdk::AdFormat::Rewarded, rewardedID,
                    [self](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> e) {
                        if (AdsInappManager* ads = self.Get())
                            ads->OnRewardedLoaded(std::move(ad), std::move(e));
                    });
}

// Real time, so that the player can leave the overlay even while a pause stops game time.
engine::Sequence AdsInappManager::ScheduleRewardedCloseButton() {
    co_await engine::WaitReal(kCloseButtonAfter);
    rewardedCloseButton_ = 0;
    ShowRewardedAd();
}

// Shows the overlay's close button, not an advertisement, and only while the load is still
// unanswered.
void AdsInappManager::ShowRewardedAd() {
    if (stoprewardpanelclosebtn) SetActive(RewardedAdloadingAdPanelCloseBtn, true);
}

void AdsInappManager::OnRewardedLoaded(std::shared_ptr<sdk::FullScreenAd> ad,
                                       std::optional<sdk::AdError> error) {
    if (error || !ad) {
        stoprewardpanelclosebtn = false;
        isRewardedAdAllowedToLoad = true;
        // Takes down the overlay and puts up the notice. A player who has already closed the
        // overlay is not interrupted with it.
        if (!IsRewardedAdNotLoaded) HideNoAdPanel();
        Breadcrumb("Rewarded ad fail load");
        return;
    }
    rewardedAd = std::move(ad);
    isRewardedAdAllowedToLoad = false;
    SubscribeRewarded();
    stoprewardpanelclosebtn = false;
    // The player who closed the overlay keeps the advertisement for the next reward button.
    if (!IsRewardedAdNotLoaded) {
        SetActive(RewardedAdloadingAdPanelCloseBtn, false);
        ShowHeldRewarded("Show Rewarded Ad_AfterLoad");
    }
    Breadcrumb("Rewarded ad Loaded");
}

void AdsInappManager::SubscribeRewarded() {
    sdk::FullScreenAd& ad = *rewardedAd;
    // Compared by address only, so the closed listener releases just the advertisement it belongs
    // to.
    const sdk::FullScreenAd* which = &ad;
    ad.OnAdClicked.AddListener(this, [this] {
        ClickCount_for_Ad();
        LogEvent("ad_rewarded_clicked");
        Breadcrumb("Rewarded ad clicked");
    });
    ad.OnAdFullScreenContentClosed.AddListener(this, [this, which] {
        if (rewardedAd.get() == which) {
            rewardedAd->Destroy();
            rewardedAd.reset();
        }
        rewardedShowing_ = false;
        SetActive(loadingAdPanel, false);
        isRewardedAdAllowedToLoad = true;
        StartPermit();
        Breadcrumb("Rewarded ad close");
    });
    // Does not release the advertisement; FetchAndCheckRewardedAd discards it on the next call if
    // it can no longer be shown.
    ad.OnAdFullScreenContentFailed.AddListener(this, [this](const sdk::AdError&) {
        rewardedShowing_ = false;
        stoprewardpanelclosebtn = false;
        SetActive(loadingAdPanel, false);
        HideNoAdPanel();
        StartPermit();
        isRewardedAdAllowedToLoad = true;
        Breadcrumb("Rewarded ad fail to show");
    });
}

// The load goes on. The flag makes OnRewardedLoaded keep the result without showing it, and keeps
// a failure from raising the notice.
void AdsInappManager::RewardedAdLoadingCloseBtn() {
    IsRewardedAdNotLoaded = true;
    SetActive(RewardedAdloadingAdPanelCloseBtn, false);
    SetActive(loadingAdPanel, false);
    StartPermit();
}

// Several reward callbacks before the end of a frame lead to one grant, because a pending dispatch
// is not scheduled twice.
void AdsInappManager::OnRewardEarned() {
    userGrantedReward = true;
    if (rewardDispatchPending_) return;
    rewardDispatchPending_ = true;
    // Granted after every per-frame update, never inside the advertisement's callback.
    engine::CurrentEngine().CallAtEndOfFrame(this, [this] {
        // Both flags are lowered before GetReward, so a reward earned while it runs schedules a
        // dispatch of its own.
        rewardDispatchPending_ = false;
        if (!userGrantedReward) return;
        userGrantedReward = false;
        GetReward();
    });
}

void AdsInappManager::GetReward() {
    RewardDispatch::Dispatch(sName, temp);
}

// Puts the notice up, despite its name, and starts the sequence that hides it after 1.5 s. The
// loading overlay goes first, so the two are not up together.
void AdsInappManager::HideNoAdPanel() {
    HideLoadingCloseButtons();
    SetActive(loadingAdPanel, false);
    SetActive(noAdAvailablePanel, true);
    StartSequence(RunHideNoAdPanel());
}

engine::Sequence AdsInappManager::RunHideNoAdPanel() {
    co_await engine::WaitReal(kNoAdNotice);
    SetActive(noAdAvailablePanel, false);
}

}  // namespace services
