// The buffered interstitial: its three looks for an advertisement, its callback in every case,
// and calls made while one runs.
#include <gtest/gtest.h>

#include <cmath>

#include "services/AdsTestWorld.h"

namespace {

using namespace ads_test;
using sdk::AdFormat;

constexpr float kFrame = engine::Time::kFixedStep;

struct Timing {
    const char* name;
    bool fill;
    float loadDelay;
    float calledBackAfter;  // real seconds after the request
    bool shown;
};

TEST(BufferedInterstitial, LooksAtAQuarterSecondThreeAndSixSecondsThenCallsBack) {
    const Timing timings[] = {
        {"loaded by the first look", true, 0.2f, 0.25f, true},
        {"loaded by the second look", true, 1.0f, 3.125f, true},
        {"loaded by the last look", true, 4.0f, 6.0f, true},
        {"loaded too late", true, 7.0f, 6.0f, false},
        {"no fill", false, 0.5f, 6.0f, false},
    };
    for (const Timing& t : timings) {
        AdsWorld w;
        w.Step(1.0f);
        w.sdkAds().outcomes[AdFormat::Interstitial] = {t.fill, t.loadDelay};
        double calledAt = -1.0;
        const double asked = w.Now();
        w.ads().ShowInterstitialAfterBuffer(true, {nullptr, [&] { calledAt = w.Now(); }}, 0.0f);
        w.h.StepUntil([&] { return calledAt >= 0.0; }, 8.0f);
        // The request goes out on the frame after the call (after a wait of 0 s).
        EXPECT_NEAR(calledAt - asked - kFrame, t.calledBackAfter, 1.5 * kFrame) << t.name;
        EXPECT_EQ(w.Active(kOverlay), t.shown) << t.name;
        w.Step(1.1f);
        EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Interstitial), t.shown ? 1 : 0) << t.name;
        EXPECT_FALSE(w.ads().showInterstitialFunctionAlreadyCalled) << t.name;
    }
}

TEST(BufferedInterstitial, WithoutNetworkCallsBackAtOnceWithoutWaiting) {
    AdsWorld w({.offline = true});
    w.Step(1.0f);
    bool called = false;
    w.ads().ShowInterstitialAfterBuffer(true, {nullptr, [&] { called = true; }}, 5.0f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(w.Active(kOverlay));
    EXPECT_FALSE(w.ads().showInterstitialFunctionAlreadyCalled);
}

// A pause pressed while the objective panel's show runs must not freeze the game: every
// call made meanwhile calls back, in order, right after the running one; no second ad.
TEST(BufferedInterstitial, CallsMadeWhileOneRunsCallBackInOrderAfterIt) {
    AdsWorld w;
    w.Step(1.0f);
    w.sdkAds().outcomes[AdFormat::Interstitial].loadDelay = 1.0f;
    auto* gone = w.h.world().CreateObject("Gone")->AddComponent<CallbackOwner>();
    auto* staying = w.h.world().CreateObject("Staying")->AddComponent<CallbackOwner>();
    w.ads().ShowInterstitialAfterBuffer(true, {staying, [&] { w.calls.push_back("objective"); }},
                                        0.0f);
    w.Step(0.5f);
    w.h.engine().time.timeScale = 0.0f;  // the pause panel stops game time
    w.ads().ShowInterstitialAfterBuffer(true, {staying, [&] { w.calls.push_back("pause"); }}, 0.0f);
    w.ads().ShowInterstitialAfterBuffer(false, {gone, [&] { w.calls.push_back("gone"); }}, 0.0f);
    w.ads().ShowInterstitialAfterBuffer(false, {nullptr, [&] { w.calls.push_back("menu"); }}, 2.0f);
    w.h.world().DestroyImmediate(&gone->gameObject());
    w.Step(3.0f);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"objective", "pause", "menu"}));
    w.Step(2.0f);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Interstitial), 1);
    EXPECT_FALSE(w.ads().showInterstitialFunctionAlreadyCalled);
}

TEST(BufferedInterstitial, CallbackOfAnUnloadedSceneIsSkippedAndTheNextShowRuns) {
    AdsWorld w;
    w.Step(1.0f);
    w.sdkAds().outcomes[AdFormat::Interstitial].fill = false;
    auto* owner = w.h.world().CreateObject("Panel")->AddComponent<CallbackOwner>();
    w.ads().ShowInterstitialAfterBuffer(false, {owner, [&] { w.calls.push_back("old"); }}, 0.0f);
    w.h.world().DestroyImmediate(&owner->gameObject());
    w.Step(6.5f);
    EXPECT_TRUE(w.calls.empty());
    EXPECT_FALSE(w.ads().showInterstitialFunctionAlreadyCalled);
    w.ads().ShowInterstitialAfterBuffer(false, {nullptr, [&] { w.calls.push_back("new"); }}, 0.0f);
    w.Step(6.5f);
    EXPECT_EQ(w.calls, std::vector<std::string>{"new"});
}

// A held advertisement that the click pause refuses must not leave the overlay over the game.
TEST(BufferedInterstitial, LoadedAdRefusedByItsGatesTakesTheOverlayDown) {
    AdsWorld w;
    w.Step(1.0f);
    w.ads().RequestInterstitial(false);
    w.Step(1.0f);
    ASSERT_TRUE(w.ads().IsInterstitialReady());
    w.prefs().SetString("LastTime", std::to_string(w.h.engine().device.UnixSeconds()));
    bool called = false;
    w.ads().ShowInterstitialAfterBuffer(true, {nullptr, [&] { called = true; }}, 0.0f);
    w.Step(0.5f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(w.Active(kOverlay));
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Interstitial), 0);
}

TEST(BufferedInterstitial, AFailedShowLeavesNoOverlay) {
    AdsWorld w;
    w.Step(1.0f);
    w.sdkAds().outcomes[AdFormat::Interstitial] = {.loadDelay = 0.1f, .failToShow = true};
    w.ads().ShowInterstitialAfterBuffer(true, {}, 0.0f);
    w.Step(1.0f);
    EXPECT_TRUE(w.Active(kOverlay));  // the second before the show
    w.Step(0.5f);
    EXPECT_FALSE(w.Active(kOverlay));
    EXPECT_TRUE(w.ads().isInterstitialAllowedToLoad);
}

TEST(BufferedInterstitial, LengthyLoadingOverlayShowsTheMrecThenTheBannerAgain) {
    AdsWorld w;
    w.Step(1.0f);
    w.ads().show_mrec_ad = true;
    w.ads().StartLenghtLoadingPanel();
    EXPECT_TRUE(w.Active(kLengthyPanel));
    w.Step(1.0f);
    EXPECT_NE(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    // 6.9 s, then the buffered show's 0.5 s and its first look 0.25 s later: the callback.
    w.Step(6.3f);
    EXPECT_TRUE(w.Active(kLengthyPanel));
    w.Step(0.5f);
    EXPECT_FALSE(w.Active(kLengthyPanel));
    EXPECT_EQ(w.sdkAds().ViewOnScreen(AdFormat::Mrec), nullptr);
    EXPECT_NE(w.sdkAds().ViewOnScreen(AdFormat::Banner), nullptr);
}

}  // namespace
