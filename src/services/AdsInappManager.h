#pragma once
// The game's single gateway to advertising: banner, MREC, interstitial (with the buffered
// show every panel change waits on), rewarded and app-open advertisements, the gates every
// request and show passes, the click limit, and the analytics logger. Long-lived: the first
// copy survives every scene change, later copies remove themselves.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sdk/AdsSdk.h"
#include "services/AdCallback.h"

namespace engine {
class GameObject;
}

namespace services {

class GDPRScript;
class RemoteConfig;

class AdsInappManager : public engine::Component {
  public:
    static inline engine::Ref<AdsInappManager> instance;

    // --- Set with the scene: unit identifiers, link table, positions, helpers.
    std::string bannerID, rewardedID, appOpenAdID, interstitialID1, bannerMRECID;
    int selectStore = 0;
    bool usingBannerAd = true;
    bool usingMREC = false;
    int MRECBannerPosition = 0;
    bool isUsingAdaptiveBanner = false;
    int selectAdPosition = 0;
    bool IsDebuging = false;
    engine::Ref<GDPRScript> consentController;
    engine::Ref<RemoteConfig> remoteConfig;

    // --- Set with the scene: its overlays. Other classes switch none of them; they ask for
    // the long loading overlay through ShowLongLoading.
    engine::Ref<engine::GameObject> loadingAdPanel;
    engine::Ref<engine::GameObject> RewardedAdloadingAdPanelCloseBtn;
    engine::Ref<engine::GameObject> AppOpenAdloadingAdPanelCloseBtn;
    engine::Ref<engine::GameObject> noAdAvailablePanel;
    engine::Ref<engine::GameObject> lenghtyLoadingPanel;

    // --- The current rewarded request: reason and argument. Written only here, by
    // FetchAndCheckRewardedAd; everyone else reads them.
    std::string sName;
    int temp = 0;

    // --- The loaded advertisements, owned here.
    std::shared_ptr<engine::sdk::AdView> bannerView;
    std::shared_ptr<engine::sdk::AdView> bannerMREC;
    std::shared_ptr<engine::sdk::FullScreenAd> interstitial;
    std::shared_ptr<engine::sdk::FullScreenAd> appOpenAd;
    std::shared_ptr<engine::sdk::FullScreenAd> rewardedAd;

    // --- Remote switches and limits, from the saved mirror of the remote values.
    bool show_appopen_ad = true;
    bool show_banner_ad = true;
    bool show_interstitial_ad = true;
    bool show_rewarded_ad = true;
    bool show_mrec_ad = false;
    bool Stop_Ads_After_10_Clicks = false;
    float banner_ad_retry_delay = 120.0f;
    float banner_ad_refresh_rate = 10.0f;
    float mrec_ad_retry_delay = 120.0f;
    float mrec_ad_refresh_rate = 10.0f;

    // --- Counters and device facts: the click-limit pause and the blocked-model check.
    int time_ = 24;           // length of the click-limit pause
    int selectTimeFrame = 0;  // unit of time_: 0 = hours
    std::string deviceModel;

    // --- Flags: what is showing, loading or wanted.
    bool isShowingAd = false;  // an app-open advertisement is on screen
    bool isBannerShowing = false;
    bool isMRECShowing = false;
    bool bannerhiddenforappopen = false;
    bool Mrechiddenforappopen = false;
    bool showAppOpenAd = true;
    bool isAdsInitialized = false;
    bool userGrantedReward = false;
    bool IsAnalyticsInitialize = false;
    bool isBannerAllowedToRequestAd = true;
    bool isMrecAllowedToRequestAd = true;
    bool Only_One_AppOpen_Ad_Req_Allow = false;
    bool IsAppOpenAdNotLoaded = false;
    bool IsRewardedAdNotLoaded = false;
    bool stopappopenpanelclosebtn = false;
    bool isInterstitialAllowedToLoad = true;
    bool showInterstitialFunctionAlreadyCalled = false;
    bool isBannerLoaded = false;
    bool isRewardedAdAllowedToLoad = true;
    bool stoprewardpanelclosebtn = false;

    // Life.
    void Awake() override;
    void Start() override;

    // Start-up.
    void InitializeAds();
    void InitializeAdsConsent();

    // Remote values, after every save of the mirror.
    void AfterAttemptInterstitial();
    void UpdatedRemoteKeys();

    // Gates.
    bool GiveAccess();
    bool CheckTimeDifference();
    bool CheckNetworkAvailablity();
    void ClickCount_for_Ad();

    // Banner and MREC.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestMREC();
    void ShowMREC();
    void HideMREC();

    // Interstitial.
    void RequestInterstitial(bool isLoading);
    void ShowInterstitial();
    bool IsInterstitialReady();
    // Loads if needed, waits up to 6 s of real time for the advertisement, shows it, then
    // calls back once, whether anything was shown or not. A call made while another runs
    // neither loads nor shows: its callback runs right after the running one's, in order.
    void ShowInterstitialAfterBuffer(bool isLoadingPanelNeeded, AdCallback callBack,
                                     float waitTime);
    void ShowInterstitialAfterBuffer(bool isLoadingPanelNeeded, float waitTime);
    void StartLenghtLoadingPanel();
    void FunctionalityCalledAfterLenghtyLoading();
    // The long loading overlay on or off, for the scenes that cover a change with it.
    void ShowLongLoading(bool shown);

    // Rewarded.
    void FetchAndCheckRewardedAd(std::string rewardID, int rewardint);
    void RequestRewardedAd();
    void ShowRewardedAd();
    void RewardedAdLoadingCloseBtn();
    void HideNoAdPanel();
    void GetReward();

    // App-open.
    void OnAppStateChanged(engine::sdk::AppState state);
    void RequestAppOpenAd();
    void AppOpenAdLoadingPanel();
    void AppOpenAdLoadingCloseBtn();
    void ShowAppOpenAd();

    // Links.
    void PrivacyPolicy();
    void MoreGames();
    void RateUs();

    // Analytics.
    void LogEvent(const std::string& name);
    void LogEventInGame(const std::string& Log1, const std::string& Log2, const std::string& Log3);
    void LogEventInGame(const std::string& Log1);

    // Three seconds of real time, then app-open advertisements are permitted again.
    engine::Sequence PermitAppOpenAdShow();

  private:
    void StartAnalytics();
    void OnAdsInitialized(const std::vector<engine::sdk::AdapterStatus>& adapters);
    bool PassesGates(bool remoteSwitch);
    bool CanShowInterstitial() const;
    bool CanShow(const std::shared_ptr<engine::sdk::FullScreenAd>& ad) const;
    void HideLoadingCloseButtons();
    void Breadcrumb(const std::string& line);
    void Diagnostic(const std::string& line);
    void StartPermit();

    // Banner and MREC internals.
    void SubscribeBanner();
    void SubscribeMrec();
    engine::Sequence RetryAfter(float gameSeconds, bool banner);
    engine::Sequence RequestBannerLater(float gameSeconds);

    // Interstitial internals.
    void OnInterstitialLoaded(std::shared_ptr<engine::sdk::FullScreenAd> ad,
                              std::optional<engine::sdk::AdError> error);
    void SubscribeInterstitial();
    bool TryShowInterstitial();
    engine::Sequence ShowInterstitialSequence();
    engine::Sequence RunBufferedShow(bool isLoadingPanelNeeded, float waitTime);
    void FinishBufferedShow();
    engine::Sequence RunLenghtLoadingPanel();

    // Rewarded internals.
    engine::Sequence ShowRewardedAtOnce();
    void ShowHeldRewarded(const char* breadcrumb);
    void OnRewardedLoaded(std::shared_ptr<engine::sdk::FullScreenAd> ad,
                          std::optional<engine::sdk::AdError> error);
    void SubscribeRewarded();
    void OnRewardEarned();
    engine::Sequence ScheduleRewardedCloseButton();
    engine::Sequence RunHideNoAdPanel();
    void RefuseRewarded();

    // App-open internals.
    bool AppOpenPermitted() const;
    bool DiscardStaleAppOpenAd();
    void ShowAppOpenAfterLoad();
    engine::Sequence ShowAppOpenAtOnce();
    void PresentAppOpenAd(const char* breadcrumb);
    void OnAppOpenLoaded(std::shared_ptr<engine::sdk::FullScreenAd> ad,
                         std::optional<engine::sdk::AdError> error);
    void SubscribeAppOpen();

    std::string badLastTime_;  // the unreadable "LastTime" already reported
    engine::Sequence ScheduleAppOpenCloseButton();

    void OpenLink(const std::string& url, const char* what);

    AdCallback runningCallBack_;
    std::vector<AdCallback> waitingCallBacks_;  // buffered shows asked for while one ran
    engine::SequenceId rewardedCloseButton_ = 0;
    engine::SequenceId appOpenCloseButton_ = 0;
    bool rewardDispatchPending_ = false;
    bool rewardedShowing_ = false;  // between its show and its close or failure
};

}  // namespace services
