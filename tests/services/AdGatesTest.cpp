// Every request and show against the gates it consults: closing a consulted gate refuses it,
// closing any other gate does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/AdsTestWorld.h"

namespace {

using namespace ads_test;

enum Gate { kSdkReady, kSwitch, kBlockedModel, kClickPause, kNetwork, kGateCount };
constexpr const char* kGateNames[] = {"SDK ready", "remote switch", "blocked model", "click pause",
                                      "network"};

using Act = std::function<void(AdsWorld&, const std::function<void()>& closeGate)>;

struct GateCase {
    const char* operation;
    std::vector<Gate> consulted;
    bool AdsInappManager::*remoteSwitch;
    Act act;  // closes the gate at the moment that matters, then runs the operation
    std::function<bool(AdsWorld&)> accepted;
};

void CloseGate(AdsWorld& w, Gate gate, bool AdsInappManager::*remoteSwitch) {
    switch (gate) {
        case kSdkReady:
            w.ads().isAdsInitialized = false;
            break;
        case kSwitch:
            w.ads().*remoteSwitch = false;
            break;
        case kBlockedModel:
            w.prefs().SetString("device_model", "X1, " + w.ads().deviceModel);
            break;
        case kClickPause:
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
    w.ads().RequestAppOpenAd();
    w.ads().AppOpenAdLoadingCloseBtn();
    w.Step(3.5f);  // loaded, and app-open permitted again
}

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
             w.ads().RequestAppOpenAd();
             close();
             w.Step(1.0f);
         },
         [](AdsWorld& w) { return Shows(w, F::AppOpen) == 1; }},
    };
    return cases;
}

TEST(AdGates, EachOperationConsultsExactlyItsGates) {
    for (const GateCase& c : Cases()) {
        for (int g = -1; g < kGateCount; ++g) {
            const bool closed = g >= 0;
            const bool consulted =
                closed && std::find(c.consulted.begin(), c.consulted.end(), g) != c.consulted.end();
            AdsWorld w({.startup = Startup::Quiet});
            c.act(w, [&] {
                if (closed) CloseGate(w, static_cast<Gate>(g), c.remoteSwitch);
            });
            EXPECT_EQ(c.accepted(w), !consulted)
                << c.operation << " with " << (closed ? kGateNames[g] : "every gate open")
                << (closed ? " closed" : "");
        }
    }
}

}  // namespace
