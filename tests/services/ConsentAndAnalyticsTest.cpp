// Consent gathering before advertising starts, and the analytics logger.
#include <gtest/gtest.h>

#include <fstream>

#include "services/AdsTestWorld.h"
#include "services/GDPRScript.h"
#include "support/TempDir.h"

namespace {

using namespace ads_test;

TEST(Consent, FreshInstallShowsTheFormAndStartsAdvertisingOnceAnswered) {
    // With None the form does not answer itself, so it is still open after half a second and waits
    // for the press below.
    AdsWorld w({.startup = Startup::Default, .beforeStart = [](engine::Engine&) {
                    sdk::ConsentStandIn().outcome.answer = sdk::ConsentAnswer::None;
                }});
    w.Step(0.5f);
    ASSERT_TRUE(w.Active("ConsentDialog/Box/Consent"));
    // Nothing of the advertising SDK may start while the question is open.
    EXPECT_EQ(w.sdkAds().InitializeCalls(), 0);
    // The dialog sits above the manager's overlays and takes the press.
    EXPECT_EQ(w.h.Press("ConsentDialog/Box/DoNotConsent"), "");
    w.Step(0.5f);
    EXPECT_FALSE(w.Active("ConsentDialog"));
    EXPECT_TRUE(w.ads().isAdsInitialized);  // non-personalised advertisements are still ads
}

TEST(Consent, GivenOnAnEarlierRunAdvertisingStartsAtOnce) {
    // Declared outside the inner block so that the directory outlives both runs. The second world
    // reads the consent that the first one saved there.
    test::TempDir dir;
    {
        // The block ends the first run completely before the second opens the same directory.
        AdsWorld first({.startup = Startup::Default, .dataDir = dir.Path()});
        first.Step(2.0f);  // the form answers itself after 1 s
        ASSERT_TRUE(first.ads().isAdsInitialized);
    }
    AdsWorld second({.startup = Startup::Default, .dataDir = dir.Path()});
    // Start asked for it before the consent update came back.
    EXPECT_EQ(second.sdkAds().InitializeCalls(), 1);
    EXPECT_FALSE(second.Active("ConsentDialog"));
    second.Step(1.0f);
    EXPECT_TRUE(second.ads().isAdsInitialized);
    // Advertising can be started by Start and again when the consent update returns; one banner
    // request shows that only one of them took effect.
    EXPECT_EQ(second.sdkAds().LoadRequests(sdk::AdFormat::Banner), 1);
}

TEST(Consent, WithoutNetworkTheUpdateFailsAndNoAdvertisingStarts) {
    AdsWorld w({.startup = Startup::Default, .offline = true});
    // Three seconds is well past the 1 s after which the form would have answered itself, so a
    // late start would be caught here.
    w.Step(3.0f);
    EXPECT_FALSE(w.Active("ConsentDialog"));
    EXPECT_EQ(w.sdkAds().InitializeCalls(), 0);
    EXPECT_FALSE(w.ads().isAdsInitialized);
    EXPECT_TRUE(w.ads().IsAnalyticsInitialize);  // analytics does not wait on consent
}

// The expectation is chosen by this test's own NDEBUG, so the tests and the code that builds the
// request have to be compiled with the same setting.
TEST(Consent, DebugGeographyAndTestDevicesOnlyInDebugBuilds) {
    AdsWorld w({.startup = Startup::Default});
    // Stops the test before front() is called on an empty list, which would be undefined
    // behaviour.
    ASSERT_FALSE(w.consent().requests().empty());
    const auto& request = w.consent().requests().front();
    EXPECT_FALSE(request.tagForUnderAgeOfConsent);
#ifdef NDEBUG
    EXPECT_FALSE(request.debugSettings.has_value());
#else
    ASSERT_TRUE(request.debugSettings.has_value());
    EXPECT_EQ(request.debugSettings->geography, sdk::DebugGeography::EEA);
    EXPECT_EQ(request.debugSettings->testDeviceHashedIds.size(), 1u);
#endif
}

TEST(Analytics, EventsBeforeTheCheckAreDroppedAndLaterOnesWrittenAsJsonLines) {
    AdsWorld w({.startup = Startup::Default});
    w.Step(0.5f);
    // Half a second after the start analytics is not ready yet. This event is lost, not queued,
    // and so is absent from the file below.
    w.ads().LogEventInGame("MainMenu", "ButtonClick", "Play");
    w.Step(1.0f);
    ASSERT_TRUE(w.ads().IsAnalyticsInitialize);
    w.ads().LogEventInGame("LevelProgression", "LevelStarted", "Careerlevel3");
    w.ads().LogEvent("ad_rewarded_clicked");
    std::ifstream in(w.h.dataDir() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Three lines from two calls: LogEventInGame writes one, and LogEvent with ad_rewarded_clicked
    // writes its own event followed by user_clicked_ad. The fatal assertion also protects the
    // indexing below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(
        lines[0].find(R"("event":"LevelProgression","params":{"LevelStarted":"Careerlevel3"})"),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("event":"ad_rewarded_clicked")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("event":"user_clicked_ad")"), std::string::npos);
}

TEST(Analytics, UnavailableMeansNoEventsAndNoRemoteValuesThisRun) {
    AdsWorld w({.startup = Startup::Default, .beforeStart = [](engine::Engine&) {
                    sdk::AnalyticsStandIn().outcome.status = "unavailable_missing";
                }});
    w.Step(3.0f);
    EXPECT_FALSE(w.ads().IsAnalyticsInitialize);
    // The key is absent, not set to its default: without analytics the mirror is not written at
    // all.
    EXPECT_FALSE(w.prefs().HasKey("show_banner_ad"));
    w.ads().LogEventInGame("MainMenu", "ButtonClick", "Play");
    EXPECT_TRUE(w.analytics().events().empty());
    EXPECT_TRUE(w.ads().isAdsInitialized);  // advertising does not wait on analytics
}

}  // namespace
