// App-open advertisements at the return to the foreground.
#include <gtest/gtest.h>

#include "services/AdsTestWorld.h"

namespace {

using namespace ads_test;
using sdk::AdFormat;

// Plays a trip to the background and back: pause, one frame, resume. Several tests read the
// request count or the overlay straight after this returns, so the manager has to start its
// app-open work inside the resume call and not on a later frame.
void BackAndForth(AdsWorld& w) {
    w.h.engine().SetApplicationPaused(true);
    w.h.StepFrames(1);
    w.h.engine().SetApplicationPaused(false);
}

// An app-open advertisement loaded after the player closed the overlay: held for later.
void HoldAppOpenAd(AdsWorld& w) {
    BackAndForth(w);
    // The overlay has to be closed while the load is still running; an advertisement that finds
    // the overlay open is shown instead of held.
    w.ads().AppOpenAdLoadingCloseBtn();
    w.Step(3.5f);
    // A fatal assertion leaves only this helper, so after a failure here the calling test still
    // runs on, without a held advertisement.
    ASSERT_NE(w.ads().appOpenAd, nullptr);
}

// Both formats start the same three-second gap. The first return comes just after 2.9 s and
// requests nothing; the second comes just after 3.1 s and requests one advertisement.
TEST(AppOpenAd, HeldBackWithinThreeSecondsOfAnotherFullScreenAd) {
    const std::pair<const char*, AdFormat> formats[] = {{"rewarded", AdFormat::Rewarded},
                                                        {"interstitial", AdFormat::Interstitial}};
    for (const auto& [name, format] : formats) {
        AdsWorld w;
        w.Step(1.0f);
        if (format == AdFormat::Rewarded)
            w.ads().FetchAndCheckRewardedAd("AutoAttack", 0);
        else
            w.ads().ShowInterstitialAfterBuffer(false, {}, 0.0f);
        // The copy of format is needed because C++17 does not let a lambda capture a structured
        // binding by name.
        w.h.StepUntil([&, format = format] { return w.sdkAds().ShownAd(format) != nullptr; }, 5.0f);
        // Closing by hand fixes the moment from which the 2.9 s are counted.
        w.sdkAds().ShownAd(format)->Close();
        w.Step(2.9f);
        BackAndForth(w);
        EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::AppOpen), 0) << name;
        w.Step(0.2f);
        BackAndForth(w);
        EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::AppOpen), 1) << name;
    }
}

TEST(AppOpenAd, LoadedAtTheForegroundIsShownWithBannerAndMrecHiddenThenBack) {
    AdsWorld w;
    w.Step(1.0f);
    w.ads().show_mrec_ad = true;
    w.ads().ShowBanner();
    w.ads().ShowMREC();
    // Both views need this second to load. Without it they would be missing for that reason, and
    // the two null checks below would prove nothing about hiding.
    w.Step(1.0f);
    BackAndForth(w);
    EXPECT_TRUE(w.Active(kOverlay));
    w.h.StepUntil([&] { return w.sdkAds().ShownAd(AdFormat::AppOpen) != nullptr; }, 1.0f);
    EXPECT_TRUE(w.ads().isShowingAd);
    EXPECT_EQ(w.sdkAds().ViewOnScreen(AdFormat::Banner), nullptr);
    EXPECT_EQ(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    w.Step(5.1f);  // it closes by itself
    EXPECT_FALSE(w.ads().isShowingAd);
    EXPECT_NE(w.sdkAds().ViewOnScreen(AdFormat::Banner), nullptr);
    EXPECT_NE(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    EXPECT_FALSE(w.Active(kOverlay));
    EXPECT_FALSE(w.ads().Only_One_AppOpen_Ad_Req_Allow);
}

TEST(AppOpenAd, HeldAdIsShownOneSecondAfterTheNextForeground) {
    AdsWorld w;
    w.Step(1.0f);
    HoldAppOpenAd(w);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::AppOpen), 0);
    BackAndForth(w);
    EXPECT_TRUE(w.Active(kOverlay));
    w.Step(0.9f);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::AppOpen), 0);
    w.Step(0.2f);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::AppOpen), 1);
    // Still a single request: the advertisement on screen is the one that was held, not a fresh
    // load.
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::AppOpen), 1);
}

TEST(AppOpenAd, HeldAdThatExpiredIsDiscardedSoANewOneLoads) {
    AdsWorld w;
    w.Step(1.0f);
    // Two seconds run out within the helper's 3.5 s step, so the next return finds an object that
    // is still held but too old to show.
    w.sdkAds().outcomes[AdFormat::AppOpen].expiresAfter = 2.0f;
    HoldAppOpenAd(w);
    BackAndForth(w);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::AppOpen), 2);
    w.h.StepUntil([&] { return w.sdkAds().ShownAd(AdFormat::AppOpen) != nullptr; }, 1.0f);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::AppOpen), 1);
}

TEST(AppOpenAd, CloseButtonComesAfterFiveSecondsOfRealTimeWhileLoading) {
    AdsWorld w;
    w.Step(1.0f);
    // A 10 s load cannot finish during the 5.1 s stepped below, so the overlay is still waiting
    // when the button is due.
    w.sdkAds().outcomes[AdFormat::AppOpen].loadDelay = 10.0f;
    // With game time stopped, a wait counted in scaled time would never end and the button would
    // not appear.
    w.h.engine().time.timeScale = 0.0f;
    BackAndForth(w);
    w.Step(4.9f);
    EXPECT_FALSE(w.Active(kAppOpenCloseButton));
    w.Step(0.2f);
    ASSERT_TRUE(w.Active(kAppOpenCloseButton));
    EXPECT_EQ(w.h.Press(kAppOpenCloseButton), "");
    EXPECT_FALSE(w.Active(kOverlay));
}

TEST(AppOpenAd, FailedLoadLetsTheNextForegroundTryAgain) {
    AdsWorld w;
    w.Step(1.0f);
    w.sdkAds().outcomes[AdFormat::AppOpen].fill = false;
    BackAndForth(w);
    w.Step(1.0f);
    EXPECT_FALSE(w.Active(kOverlay));
    EXPECT_FALSE(w.ads().Only_One_AppOpen_Ad_Req_Allow);
    BackAndForth(w);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::AppOpen), 2);
}

}  // namespace
