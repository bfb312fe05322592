// Every request and show against the gates it consults: closing a consulted gate refuses it,
// closing any other gate does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/AdsTestWorld.h"
#include "support/LogCapture.h"

namespace {

using namespace ads_test;

// The values index kGateNames, so both lists must keep the same order. kGateCount stays last: it
// bounds the loop over the gates and is not a gate itself.
enum Gate { kSdkReady, kSwitch, kBlockedModel, kClickPause, kNetwork, kGateCount };
constexpr const char* kGateNames[] = {"SDK ready", "remote switch", "blocked model", "click pause",
                                      "network"};

using Act = std::function<void(AdsWorld&, const std::function<void()>& closeGate)>;

// One row of the table: an operation, the gates it is expected to consult, and how to run it and
// tell whether it went through. A gate left out of the list is a claim too, since the test also
// closes it and expects the operation to be accepted.
struct GateCase {
    const char* operation;
    std::vector<Gate> consulted;
    // Selects the flag that closing kSwitch clears, so each row turns off the switch of its own
    // format and leaves the other formats on.
    bool AdsInappManager::*remoteSwitch;
    Act act;  // closes the gate at the moment that matters, then runs the operation
    std::function<bool(AdsWorld&)> accepted;
};

// Closes a single gate by changing the state the manager reads, and leaves the others as they
// were. Nothing reopens it, so the world must be thrown away afterwards.
void CloseGate(AdsWorld& w, Gate gate, bool AdsInappManager::*remoteSwitch) {
    switch (gate) {
        case kSdkReady:
            w.ads().isAdsInitialized = false;
            break;
        case kSwitch:
            w.ads().*remoteSwitch = false;
            break;
        case kBlockedModel:
            // The device's own model comes second and after a space, so the gate closes only if
            // the whole list is split and the spaces are dropped.
            w.prefs().SetString("device_model", "X1, " + w.ads().deviceModel);
            break;
        case kClickPause:
            // A pause stamped with the present second has lasted zero hours, well short of the 24
            // that end it.
            w.prefs().SetString("LastTime", std::to_string(w.h.engine().device.UnixSeconds()));
            break;
        case kNetwork:
            w.h.engine().device.networkReachable = false;
            break;
        case kGateCount:
            break;
    }
}

// An app-open advertisement loaded while the player had closed the overlay: held for later.
void HoldAppOpenAd(AdsWorld& w) {
    // The request must come first, as the close button acts on a load in progress. The 3.5 seconds
    // then cover both the load and the time until app-open advertisements are permitted again,
    // which leaves one ready but not shown.
    w.ads().RequestAppOpenAd();
    w.ads().AppOpenAdLoadingCloseBtn();
    w.Step(3.5f);  // loaded, and app-open permitted again
}

// Builds the act for operations that need no preparation: the gate closes first, then the
// operation runs. The operation is captured by copy because the returned function is called long
// after this parameter is gone.
Act Plain(std::function<void(AdsInappManager&)> op) {
    return [op](AdsWorld& w, const std::function<void()>& close) {
        close();
        op(w.ads());
    };
}

int Loads(AdsWorld& w, sdk::AdFormat f) {
    return w.sdkAds().LoadRequests(f);
}
int Shows(AdsWorld& w, sdk::AdFormat f) {
    return w.sdkAds().ShowCount(f);
}

const std::vector<GateCase>& Cases() {
    using F = sdk::AdFormat;
    using A = AdsInappManager;
    // Static, so the reference handed out stays valid and the table is built once.
    static const std::vector<GateCase> cases{
        {"RequestBanner",
         {kSdkReady, kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_banner_ad,
         Plain([](A& a) { a.RequestBanner(); }),
         [](AdsWorld& w) { return Loads(w, F::Banner) == 1; }},
        {"ShowBanner",
         {kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_banner_ad,
         Plain([](A& a) { a.ShowBanner(); }),
         [](AdsWorld& w) { return w.ads().isBannerShowing; }},
        {"RequestMREC",
         {kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_mrec_ad,
         Plain([](A& a) { a.RequestMREC(); }),
         [](AdsWorld& w) { return Loads(w, F::Mrec) == 1; }},
        {"ShowMREC",
         {kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_mrec_ad,
         Plain([](A& a) { a.ShowMREC(); }),
         [](AdsWorld& w) { return w.ads().isMRECShowing; }},
        {"RequestInterstitial",
         {kSdkReady, kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_interstitial_ad,
         Plain([](A& a) { a.RequestInterstitial(false); }),
         [](AdsWorld& w) { return Loads(w, F::Interstitial) == 1; }},
        {"ShowInterstitial",
         {kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_interstitial_ad,
         [](AdsWorld& w, const std::function<void()>& close) {
             // The advertisement is loaded while every gate is open. If the gate closed before
             // this, the request would be refused and the row would no longer test the show
             // itself.
             w.ads().RequestInterstitial(false);
             w.Step(1.0f);
             close();
             w.ads().ShowInterstitial();
             w.Step(1.1f);
         },
         [](AdsWorld& w) { return Shows(w, F::Interstitial) == 1; }},
        {"buffered show, first step",
         {kNetwork},
         &A::show_interstitial_ad,
         [](AdsWorld& w, const std::function<void()>& close) {
             // No time is stepped after the call, so only the decision taken on entry is seen. The
             // remote switch, the blocked model and the click pause are not in this row's list:
             // closing one of them must still leave the call waiting, with nothing called back
             // yet.
             close();
             w.ads().ShowInterstitialAfterBuffer(
                 false, {nullptr, [&w] { w.calls.push_back("called back"); }}, 0.0f);
         },
         // Refused, it calls back at once; accepted, it first waits for an advertisement.
         [](AdsWorld& w) { return w.calls.empty(); }},
        {"FetchAndCheckRewardedAd",
         {kSdkReady, kSwitch},
         &A::show_rewarded_ad,
         Plain([](A& a) { a.FetchAndCheckRewardedAd("CompleteRewarded", 0); }),
         [](AdsWorld& w) { return w.ads().sName == "CompleteRewarded"; }},
        {"RequestRewardedAd",
         {kSdkReady, kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_rewarded_ad,
         Plain([](A& a) { a.RequestRewardedAd(); }),
         [](AdsWorld& w) { return Loads(w, F::Rewarded) == 1; }},
        {"RequestAppOpenAd",
         {kSdkReady, kSwitch, kBlockedModel, kClickPause, kNetwork},
         &A::show_appopen_ad,
         Plain([](A& a) { a.RequestAppOpenAd(); }),
         [](AdsWorld& w) { return Loads(w, F::AppOpen) == 1; }},
        {"app-open show at once",
         {kSdkReady, kSwitch, kBlockedModel, kClickPause},
         &A::show_appopen_ad,
         [](AdsWorld& w, const std::function<void()>& close) {
             // The advertisement is already loaded and held when the gate closes, so the network
             // plays no part in this show and is missing from the row's list.
             HoldAppOpenAd(w);
             close();
             w.ads().OnAppStateChanged(sdk::AppState::Foreground);
             w.Step(1.1f);
         },
         [](AdsWorld& w) { return Shows(w, F::AppOpen) == 1; }},
        {"app-open show after load",
         {kSdkReady, kSwitch, kClickPause},
         &A::show_appopen_ad,
         [](AdsWorld& w, const std::function<void()>& close) {
             // The gate closes while the load is under way. The request has by then passed all
             // five gates, so a refusal can only come from the check made when the load completes,
             // which leaves out the blocked model and the network.
             w.ads().RequestAppOpenAd();
             close();
             w.Step(1.0f);
         },
         [](AdsWorld& w) { return Shows(w, F::AppOpen) == 1; }},
    };
    return cases;
}

// Runs each row six times: once with every gate open (g is -1) and once with each of the five
// gates closed. The open run proves that the operation works at all, without which a refusal would
// mean nothing.
TEST(AdGates, EachOperationConsultsExactlyItsGates) {
    for (const GateCase& c : Cases()) {
        for (int g = -1; g < kGateCount; ++g) {
            const bool closed = g >= 0;
            const bool consulted =
                closed && std::find(c.consulted.begin(), c.consulted.end(), g) != c.consulted.end();
            // A new world for each run, because closed gates, load counts and shown advertisements
            // would carry over. The quiet start-up requests nothing by itself and leaves the gates
            // open, so a load count of 1 comes from the act.
            AdsWorld w({.startup = Startup::Quiet});
            c.act(w, [&] {
                if (closed) CloseGate(w, static_cast<Gate>(g), c.remoteSwitch);
            });
            // Checks both directions. ShowBanner with the network closed must be refused, while
            // ShowBanner with the SDK not ready must still go through, because that gate is not in
            // its list.
            EXPECT_EQ(c.accepted(w), !consulted)
                << c.operation << " with " << (closed ? kGateNames[g] : "every gate open")
                << (closed ? " closed" : "");
        }
    }
}

}  // namespace

namespace {

TEST(AdGates, BlockedModelsIgnoreSpacesButNotLetterCase) {
    struct Case {
        const char* model;
        const char* list;
        bool allowed;
    };
    // Spaces are dropped inside names as well as around them, on both sides: "  SM - G991 B "
    // matches SM-G991B, and the device's "Pixel 7 Pro" matches "Pixel7Pro". The whole name must
    // match, so "SM-G991" does not block SM-G991B, and the empty entries of ",," block nothing.
    const Case cases[] = {
        {"SM-G991B", "NAN", true},
        {"SM-G991B", "", true},
        {"SM-G991B", "SM-G991B", false},
        {"SM-G991B", "Pixel 7,SM-G991B", false},
        {"SM-G991B", "  SM - G991 B ,Pixel 7", false},
        {"Pixel 7 Pro", "Pixel7Pro", false},
        {"SM-G991B", "sm-g991b", true},
        {"SM-G991B", "SM-G991", true},
        {"SM-G991B", ",,", true},
    };
    AdsWorld w({.startup = Startup::Quiet});
    for (const Case& c : cases) {
        w.ads().deviceModel = c.model;
        w.prefs().SetString("device_model", c.list);
        EXPECT_EQ(w.ads().GiveAccess(), c.allowed) << c.model << " against \"" << c.list << "\"";
    }
}

TEST(AdGates, ClickPauseEndsAtTheTwentyFourthWholeHour) {
    constexpr std::int64_t kHour = 3600;
    // Integer division cuts to a full hour: 1800000000 / 3600 is exactly 500000, so the hour
    // starts at 1800000000 and kNow is 1800001800. Starting mid-hour makes counting whole clock
    // hours differ from counting elapsed seconds.
    constexpr std::int64_t kNow = 1'800'000'000 / kHour * kHour + 1800;  // half past an hour
    struct Case {
        const char* name;
        std::optional<std::string> lastTime;
        bool over;
    };
    const auto at = [](std::int64_t t) { return std::optional<std::string>(std::to_string(t)); };
    // Both times count by the clock hour they fall in. A pause 84601 seconds ago lies in the last
    // second of the hour 24 before this one, so it is over after only 23 h 30 min 1 s; at 84600
    // seconds it lies in the next hour and still holds. A stamp one hour ahead holds too, but one
    // two days ahead is dropped, so a clock set back that far does not keep advertisements away.
    const Case cases[] = {
        {"never paused", std::nullopt, true},
        {"paused just now", at(kNow), false},
        {"23 h ago, same half hour", at(kNow - 23 * kHour), false},
        {"24 whole hours since its hour began", at(kNow - 24 * kHour + 1799), true},
        {"at the last second of the 23rd hour", at(kNow - 23 * kHour - 1801), true},
        {"one second short of that", at(kNow - 23 * kHour - 1800), false},
        {"not a time", std::string("yesterday"), true},
        {"empty", std::string(""), true},
        {"an hour ahead of the clock", at(kNow + kHour), false},
        {"two days ahead of the clock", at(kNow + 48 * kHour), true},
    };
    AdsWorld w({.startup = Startup::Quiet});
    w.h.SetClock(kNow);
    for (const Case& c : cases) {
        // The row without a time must stay first: the saved key is never removed, so further down
        // it would be judged by the time of the row before it.
        if (c.lastTime) w.prefs().SetString("LastTime", *c.lastTime);
        EXPECT_EQ(w.ads().CheckTimeDifference(), c.over) << c.name;
    }
}

TEST(AdGates, TenClicksHideBannerAndMrecAndPauseEveryGatedAd) {
    AdsWorld w;
    w.Step(1.0f);
    ASSERT_TRUE(w.ads().Stop_Ads_After_10_Clicks);  // the registered remote default
    // Turned on by hand, since the remote default for this format is off and ShowMREC would be
    // refused.
    w.ads().show_mrec_ad = true;
    w.ads().ShowBanner();
    w.ads().ShowMREC();
    w.Step(1.0f);
    // The clicks alternate, five on each format, so the limit of ten is reached only if both feed
    // the same counter. Each click must succeed, which also proves that the views stay on screen
    // until the tenth.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(w.sdkAds().Click(i % 2 ? sdk::AdFormat::Banner : sdk::AdFormat::Mrec));
    // Reaching the limit starts the counter again from zero and stamps the pause with the current
    // time, which the click pause gate reads from then on.
    EXPECT_EQ(w.prefs().GetInt("clickedcount"), 0);
    EXPECT_EQ(w.prefs().GetString("LastTime"), std::to_string(w.h.engine().device.UnixSeconds()));
    EXPECT_EQ(w.sdkAds().ViewOnScreen(sdk::AdFormat::Banner), nullptr);
    EXPECT_EQ(w.sdkAds().ViewOnScreen(sdk::AdFormat::Mrec), nullptr);
    // Everything gated is refused; the buffered show waits its full 6 s and calls back.
    w.ads().ShowBanner();
    EXPECT_FALSE(w.ads().isBannerShowing);
    bool called = false;
    w.ads().ShowInterstitialAfterBuffer(true, {nullptr, [&] { called = true; }}, 0.0f);
    // 5.9 seconds and then 0.2 more bracket the six-second wait: no callback yet at 5.9, called
    // back by 6.1. The overlay stays up for the whole wait and goes away with the callback.
    w.Step(5.9f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(w.Active(kOverlay));
    w.Step(0.2f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(w.Active(kOverlay));
    // The pause refuses the load as well, so the wait above ran out without a single request.
    EXPECT_EQ(w.sdkAds().LoadRequests(sdk::AdFormat::Interstitial), 0);
    // A day later the banner comes back.
    w.h.engine().device.MoveClock(24 * 3600);
    w.ads().ShowBanner();
    EXPECT_NE(w.sdkAds().ViewOnScreen(sdk::AdFormat::Banner), nullptr);
}

TEST(AdGates, WithTheSwitchOffClicksOnlyCount) {
    AdsWorld w;
    w.Step(1.0f);
    w.ads().Stop_Ads_After_10_Clicks = false;
    w.ads().ShowBanner();
    w.Step(1.0f);
    // Eleven clicks go one past the limit, so a reset or a pause stamp at the tenth would show up
    // in the checks below.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(w.sdkAds().Click(sdk::AdFormat::Banner));
    EXPECT_EQ(w.prefs().GetInt("clickedcount"), 11);
    EXPECT_FALSE(w.prefs().HasKey("LastTime"));
    EXPECT_NE(w.sdkAds().ViewOnScreen(sdk::AdFormat::Banner), nullptr);
    // Each click is logged as its own event and then as an ad click.
    const auto& events = w.analytics().events();
    // Guards the index below: with fewer than two events, the unsigned size() - 2 would wrap
    // around to a huge value.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].name, "ad_banner_clicked");
    EXPECT_EQ(events.back().name, "user_clicked_ad");
}

}  // namespace

// A counter at the top of the int range stays there, and the click limit still works.
TEST(AdGates, TheClickCounterSaturatesAndABadLastTimeIsReportedOncePerValue) {
    AdsWorld w;
    w.Step(1.0f);
    w.ads().Stop_Ads_After_10_Clicks = false;
    // The largest 32-bit int. Adding one to it would overflow, which is undefined for signed
    // numbers in C++, so the counter has to stop here.
    w.prefs().SetInt("clickedcount", 2147483647);
    w.ads().ClickCount_for_Ad();
    EXPECT_EQ(w.prefs().GetInt("clickedcount"), 2147483647);
    w.ads().Stop_Ads_After_10_Clicks = true;
    // The count is far above ten, so the limit must act on ten or more; a test for exactly ten
    // would never fire again from here.
    w.ads().ClickCount_for_Ad();
    EXPECT_EQ(w.prefs().GetInt("clickedcount"), 0) << "the limit still resets it";

    test::LogCapture log;
    w.prefs().SetString("LastTime", "soon");
    for (int i = 0; i < 3; ++i) w.ads().CheckTimeDifference();
    w.prefs().SetString("LastTime", "later");
    for (int i = 0; i < 3; ++i) w.ads().CheckTimeDifference();
    // Six checks give two reports, one for "soon" and one for "later", so a bad saved value does
    // not fill the log each time it is read.
    EXPECT_EQ(log.Problems().size(), 2u);
}
