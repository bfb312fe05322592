// The advertising stand-in: loads by outcome, full-screen views that close by themselves,
// banner clicks, and the application-state notifier.
#include <gtest/gtest.h>

#include "platform/sdk/LocalAds.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Text.h"
#include "support/WorldHarness.h"

namespace {

namespace sdk = engine::sdk;
using sdk::AdFormat;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

// The offline flag has to be in the options before the harness is built from them; the rest is the
// engine-only set-up.
HarnessOptions Engine(bool offline = false) {
    HarnessOptions o = testing_support::EngineOnly();
    o.offline = offline;
    return o;
}

// Before the answer comes, ad and error are both empty, so done is what tells a load still waiting
// from one that has been answered.
struct Loaded {
    std::shared_ptr<sdk::FullScreenAd> ad;
    std::optional<sdk::AdError> error;
    bool done = false;
};

// Turns the callback-style load into a plain call: it steps the world until the callback has
// filled the result, giving up at a limit of 10. The callback writes to a local by reference, so
// the function waits for it before returning.
Loaded Load(WorldHarness& h, AdFormat format) {
    Loaded out;
    sdk::Ads().Load(format, "unit", [&out](auto ad, auto error) {
        out = {std::move(ad), std::move(error), true};
    });
    h.StepUntil([&] { return out.done; }, 10.0f);
    return out;
}

TEST(LocalAds, LoadsFillFailOrNeedTheNetworkAsScripted) {
    struct Case {
        const char* name;
        bool fill;
        bool offline;
        int errorCode;  // -1: filled
    };
    // The offline row keeps fill true, so its network error can only come from the missing
    // connection and not from a scripted lack of fill.
    const Case cases[] = {{"fills", true, false, -1},
                          {"no fill", false, false, sdk::AdErrorCode::kNoFill},
                          {"offline", true, true, sdk::AdErrorCode::kNetwork}};
    for (const Case& c : cases) {
        WorldHarness h(Engine(c.offline));
        sdk::AdsStandIn().outcomes[AdFormat::Rewarded].fill = c.fill;
        const double asked = h.engine().time.realtimeSinceStartup();
        Loaded loaded = Load(h, AdFormat::Rewarded);
        // Failures take the same half second as a fill; the small tolerance allows for the answer
        // landing on a frame and not at the exact moment.
        EXPECT_NEAR(h.engine().time.realtimeSinceStartup() - asked, 0.5, 0.02) << c.name;
        // A negative code stands for "filled", so this check relies on the real error codes not
        // being negative. The next line maps "no error" to the same -1, which lets one column
        // describe both outcomes.
        EXPECT_EQ(loaded.ad != nullptr, c.errorCode < 0) << c.name;
        EXPECT_EQ(loaded.error ? loaded.error->code : -1, c.errorCode) << c.name;
    }
}

// All events go into one list, so a test checks their order across different callbacks as well as
// their number.
struct Watched {
    std::vector<std::string> events;
};

// The listeners keep a reference to w, so it must stay alive for as long as the ad can still raise
// events.
void Watch(const std::shared_ptr<sdk::FullScreenAd>& ad, Watched& w) {
    ad->OnAdFullScreenContentOpened.AddListener([&w] { w.events.push_back("opened"); });
    ad->OnAdFullScreenContentClosed.AddListener([&w] { w.events.push_back("closed"); });
    ad->OnAdClicked.AddListener([&w] { w.events.push_back("clicked"); });
    ad->OnAdFullScreenContentFailed.AddListener(
        [&w](const sdk::AdError&) { w.events.push_back("failed"); });
}

TEST(LocalAds, ShownAdOffersItsCloseAfterASecondAndEndsByItselfWithTheReward) {
    WorldHarness h(Engine());
    auto ad = Load(h, AdFormat::Rewarded).ad;
    ASSERT_TRUE(ad && ad->CanShowAd());
    Watched w;
    Watch(ad, w);
    ad->Show([&w](const sdk::Reward&) { w.events.push_back("reward"); });
    // The ad is used up as soon as Show is called, not when it closes.
    EXPECT_FALSE(ad->CanShowAd());
    h.StepFrames(1);
    EXPECT_EQ(h.Text("AdFullScreen/rewarded/Countdown"), "5");
    EXPECT_FALSE(h.Active("AdFullScreen/rewarded/Close"));
    // Pressing the body is what puts "clicked" between "opened" and "reward" in the list below;
    // the ad stays up afterwards.
    EXPECT_EQ(h.Press("AdFullScreen/rewarded/Body"), "");
    h.StepSeconds(1.0f);
    EXPECT_TRUE(h.Active("AdFullScreen/rewarded/Close"));
    // One frame, 1 s and 4 s add up to just over the 5 s countdown, so the ad ends with nobody
    // pressing Close. The reward is reported before the closing.
    h.StepSeconds(4.0f);
    EXPECT_EQ(w.events, (std::vector<std::string>{"opened", "clicked", "reward", "closed"}));
    EXPECT_FALSE(h.Active("AdFullScreen/rewarded"));
}

TEST(LocalAds, ClosedEarlyEarnsNothingAndAShownAdCannotBeShownAgain) {
    WorldHarness h(Engine());
    auto ad = Load(h, AdFormat::Rewarded).ad;
    Watched w;
    Watch(ad, w);
    ad->Show([&w](const sdk::Reward&) { w.events.push_back("reward"); });
    // 1.5 s lies between the close button's appearance at 1 s and the end at 5 s, where the reward
    // would have been earned.
    h.StepSeconds(1.5f);
    EXPECT_EQ(h.Press("AdFullScreen/rewarded/Close"), "");
    // Showing a used ad again reports "failed" through the ad's event; it adds no second "opened"
    // and no reward.
    ad->Show([&w](const sdk::Reward&) { w.events.push_back("reward"); });
    h.StepFrames(2);
    EXPECT_EQ(w.events, (std::vector<std::string>{"opened", "closed", "failed"}));
}

TEST(LocalAds, FailureToShowAndExpiryAreScriptedPerFormat) {
    WorldHarness h(Engine());
    sdk::AdsStandIn().outcomes[AdFormat::Interstitial].failToShow = true;
    sdk::AdsStandIn().outcomes[AdFormat::AppOpen].expiresAfter = 2.0f;
    // failToShow leaves loading alone: the ad arrives as usual and fails only when shown.
    auto interstitial = Load(h, AdFormat::Interstitial).ad;
    Watched w;
    Watch(interstitial, w);
    interstitial->Show();
    EXPECT_TRUE(w.events.empty());  // reported a frame later, never inside Show
    h.StepFrames(1);
    EXPECT_EQ(w.events, std::vector<std::string>{"failed"});
    auto appOpen = Load(h, AdFormat::AppOpen).ad;
    EXPECT_TRUE(appOpen->CanShowAd());
    // The ad could be shown right after loading; two more seconds reach the scripted expiresAfter
    // of 2, and it is refused without ever having been shown.
    h.StepSeconds(2.0f);
    EXPECT_FALSE(appOpen->CanShowAd());
}

TEST(LocalAds, BannerIsDrawnOnceLoadedUnlessHiddenAndReportsClicks) {
    WorldHarness h(Engine());
    auto banner = sdk::Ads().CreateAdView("unit", sdk::AdSize::Banner, sdk::AdPosition::Top);
    std::vector<std::string> events;
    banner->OnBannerAdLoaded.AddListener([&] { events.push_back("loaded"); });
    banner->OnAdImpressionRecorded.AddListener([&] { events.push_back("impression"); });
    banner->OnAdClicked.AddListener([&] { events.push_back("clicked"); });
    banner->OnAdFullScreenContentOpened.AddListener([&] { events.push_back("opened"); });
    banner->OnAdFullScreenContentClosed.AddListener([&] { events.push_back("closed"); });
    // The listeners are attached before this call so that "loaded" and "impression" cannot be
    // missed.
    banner->LoadAd();
    EXPECT_FALSE(h.Active("AdViews/Banner"));
    // 0.6 s is a little more than the default load delay of half a second, so the banner is up by
    // now.
    h.StepSeconds(0.6f);
    EXPECT_TRUE(h.Active("AdViews/Banner"));
    // One press yields three events: the click, then the opening and closing of what the click
    // leads to.
    EXPECT_EQ(h.Press("AdViews/Banner"), "");
    banner->Hide();
    EXPECT_FALSE(h.Active("AdViews/Banner"));
    // The refused click must also raise nothing: the list checked next holds a single "clicked".
    EXPECT_FALSE(sdk::AdsStandIn().Click(AdFormat::Banner));  // nothing on screen to click
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded", "impression", "clicked", "opened", "closed"}));
    banner->Destroy();
    // The banner's object is looked up only after a frame has run, which gives its removal time to
    // take effect.
    h.StepFrames(1);
    EXPECT_EQ(h.Find("AdViews/Banner"), nullptr);
}

TEST(LocalAds, ApplicationStateFollowsThePauseOfTheEngine) {
    WorldHarness h(Engine());
    std::vector<sdk::AppState> states;
    sdk::Ads().appStateChanged.AddListener([&](sdk::AppState s) { states.push_back(s); });
    // No frame is stepped between the two changes or before the check, so each one must reach the
    // listener during the call itself.
    h.engine().SetApplicationPaused(true);
    h.engine().SetApplicationPaused(false);
    EXPECT_EQ(states,
              (std::vector<sdk::AppState>{sdk::AppState::Background, sdk::AppState::Foreground}));
}

}  // namespace
