// Banner and MREC: shown or hidden before they load, and retried after a failed load.
#include <gtest/gtest.h>

#include "services/AdsTestWorld.h"

namespace {

using namespace ads_test;
using sdk::AdFormat;

TEST(Banner, WantedVisibleBeforeItLoadsItComesUpWhenLoaded) {
    struct Case {
        bool show;
        bool onScreen;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        AdsWorld w;
        // The SDK is ready and the banner asked for; it loads half a second later.
        ASSERT_TRUE(
            w.h.StepUntil([&] { return w.sdkAds().LoadRequests(AdFormat::Banner) == 1; }, 1.0f));
        if (c.show)
            w.ads().ShowBanner();
        else
            w.ads().HideBanner();
        w.Step(1.0f);
        EXPECT_TRUE(w.ads().isBannerLoaded);
        EXPECT_EQ(w.sdkAds().ViewOnScreen(AdFormat::Banner) != nullptr, c.onScreen) << c.show;
    }
}

TEST(Banner, FailedLoadRetriesTwentyFiveSecondsOfGameTimeLater) {
    AdsWorld w({.beforeStart = [](engine::Engine&) {
        sdk::AdsStandIn().outcomes[AdFormat::Banner].fill = false;
    }});
    // Failed 0.5 s after its request, with the remote defaults applied: 5 s refresh + 20 s retry.
    ASSERT_TRUE(
        w.h.StepUntil([&] { return w.sdkAds().LoadRequests(AdFormat::Banner) == 1; }, 1.0f));
    const double failedAt = w.h.engine().time.time() + 0.5;
    w.Step(0.6f);
    w.h.engine().time.timeScale = 0.0f;  // a pop-up stops the retry clock
    w.Step(30.0f);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Banner), 1);
    w.h.engine().time.timeScale = 1.0f;
    w.sdkAds().outcomes[AdFormat::Banner].fill = true;
    w.h.StepUntil([&] { return w.h.engine().time.time() >= failedAt + 24.9; }, 30.0f);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Banner), 1);
    w.Step(0.2f);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Banner), 2);
    w.Step(1.0f);
    EXPECT_TRUE(w.ads().isBannerLoaded);
    EXPECT_EQ(w.sdkAds().LiveViews(AdFormat::Banner), 1);
}

TEST(Mrec, LoadsOnFirstDemandAndStaysForTheRun) {
    AdsWorld w;
    w.Step(1.0f);
    w.ads().show_mrec_ad = true;
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Mrec), 0);
    w.ads().ShowMREC();
    w.Step(1.0f);
    EXPECT_NE(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    w.ads().HideMREC();
    EXPECT_EQ(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    w.ads().ShowMREC();
    EXPECT_NE(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Mrec), 1);
}

}  // namespace
