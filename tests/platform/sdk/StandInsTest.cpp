// The consent, remote-configuration and crash stand-ins, and the outcome file.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/StandInOutcomes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WorldHarness.h"

namespace {

namespace sdk = engine::sdk;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

HarnessOptions InDir(const std::filesystem::path& dir) {
    HarnessOptions o;
    o.registerGameScenes = false;
    o.dataDir = dir;
    return o;
}

// Truncating lets a test replace a file it wrote earlier. The temporary stream closes at the end
// of the statement, so the text is complete on disk before the next line reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

TEST(StandInOutcomes, FileSetsWhatItNamesAndABrokenFileChangesNothing) {
    sdk::StandInOutcomes o;
    std::string error;
    ASSERT_TRUE(sdk::ParseOutcomes(R"({"all": {"loadDelay": 2},
        "rewarded": {"fill": false}, "appopen": {"expiresAfter": 60, "failToShow": true},
        "init": {"ready": false}, "fullScreen": {"autoCloseAfter": 3},
        "consent": {"required": false, "answer": "refuse"}, "analytics": {"delay": 0}})",
                                   o, error))
        << error;
    // Banner is not named in the text, so its delay of 2 comes from "all".
    EXPECT_EQ(o.ads[sdk::AdFormat::Banner].loadDelay, 2.0f);
    EXPECT_FALSE(o.ads[sdk::AdFormat::Rewarded].fill);
    // Only "rewarded" turned fill off; a format that is not named keeps its default.
    EXPECT_TRUE(o.ads[sdk::AdFormat::Interstitial].fill);
    EXPECT_TRUE(o.ads[sdk::AdFormat::AppOpen].failToShow);
    EXPECT_FALSE(o.ads.adaptersReady);
    EXPECT_EQ(o.ads.autoCloseAfter, 3.0f);
    EXPECT_EQ(o.consent.answer, sdk::ConsentAnswer::Refuse);
    EXPECT_EQ(o.analytics.delay, 0.0f);
    // In order: cut-off JSON, a top level that is no object, a wrong type, a negative delay, an
    // unknown section, an unknown answer, a section that is no object, and a number too large for
    // a double.
    const char* broken[] = {"{",
                            "[]",
                            R"({"banner": {"fill": "yes"}})",
                            R"({"banner": {"loadDelay": -1}})",
                            R"({"banners": {}})",
                            R"({"consent": {"answer": "maybe"}})",
                            R"({"all": 3})",
                            R"({"banner": {"loadDelay": 1e400}})"};
    for (const char* text : broken) {
        // The copy holds the values set by the good text above, not defaults. A parser that stored
        // the -1 before refusing it would show up as a banner delay that is no longer 2.
        sdk::StandInOutcomes before = o;
        EXPECT_FALSE(sdk::ParseOutcomes(text, o, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(o.ads[sdk::AdFormat::Banner].loadDelay,
                  before.ads[sdk::AdFormat::Banner].loadDelay);
        EXPECT_EQ(o.consent.answer, before.consent.answer);
    }
}

TEST(StandInOutcomes, DataDirectoryFileIsReadWhenTheStandInsStart) {
    test::TempDir dir;
    Write(dir / "ad-outcomes.json", R"({"interstitial": {"fill": false, "loadDelay": 1.5}})");
    WorldHarness h(InDir(dir.Path()));
    EXPECT_FALSE(sdk::AdsStandIn().outcomes[sdk::AdFormat::Interstitial].fill);
    Write(dir / "other.json", R"({"interstitial": {"fill": true}})");
    // Loading a second file adds to the outcomes in force and does not reset them: fill changes to
    // true, while the delay of 1.5 from the first file stays.
    EXPECT_TRUE(sdk::LoadAdOutcomes(dir / "other.json"));
    EXPECT_TRUE(sdk::AdsStandIn().outcomes[sdk::AdFormat::Interstitial].fill);
    EXPECT_EQ(sdk::AdsStandIn().outcomes[sdk::AdFormat::Interstitial].loadDelay, 1.5f);
    test::LogCapture log;
    // A file asked for by name must exist; its absence returns false and logs one problem. The
    // capture starts just before, so nothing logged earlier is counted.
    EXPECT_FALSE(sdk::LoadAdOutcomes(dir / "missing.json"));
    EXPECT_EQ(log.Problems().size(), 1u);
}

TEST(LocalRemoteConfig, FileValuesInTheServicesTextForm) {
    test::TempDir dir;
    Write(dir / "values.json",
          R"({"on": true, "off": false, "count": 20, "rate": 2.5, "name": "NAN", "big": 1e400})");
    sdk::LocalRemoteConfig::Values values;
    std::string error;
    // 1e400 is not a JSON number nlohmann can hold: the file is refused as a whole.
    EXPECT_FALSE(sdk::LocalRemoteConfig::ReadValues(dir / "values.json", values, error));
    Write(dir / "values.json",
          R"({"on": true, "off": false, "count": 20, "rate": 2.5, "name": "NAN"})");
    ASSERT_TRUE(sdk::LocalRemoteConfig::ReadValues(dir / "values.json", values, error)) << error;
    // Every value becomes text: booleans turn into words, 20 gains no decimal point, and strings
    // lose their JSON quotes.
    EXPECT_EQ(
        values,
        (sdk::LocalRemoteConfig::Values{
            {"on", "true"}, {"off", "false"}, {"count", "20"}, {"rate", "2.5"}, {"name", "NAN"}}));
    // An absent file counts as an empty one: the read succeeds and clears the five values left
    // from the call before.
    EXPECT_TRUE(sdk::LocalRemoteConfig::ReadValues(dir / "absent.json", values, error));
    EXPECT_TRUE(values.empty());
    // The whole text has to be a number; "12abc" gives no value, not 12.
    EXPECT_FALSE((sdk::ConfigValue{"12abc"}).NumberValue());
    EXPECT_EQ((sdk::ConfigValue{"-3.5"}).NumberValue(), -3.5);
}

TEST(LocalRemoteConfig, FetchWithinTheCacheExpiryReadsNothingNew) {
    test::TempDir dir;
    Write(dir / "remote-config.json", R"({"k": 1})");
    WorldHarness h(InDir(dir.Path()));
    auto& rc = sdk::RemoteConfigStandIn();
    // Fetched values are applied by Activate, which is called from the fetch's own callback; the
    // world is stepped until both have finished. The argument is how old the last fetch may be, in
    // seconds, so 0 forces a new read.
    const auto fetchAndApply = [&](double expiry) {
        bool done = false;
        rc.Fetch(expiry, [&](const sdk::FetchTask&) { rc.Activate([&](bool) { done = true; }); });
        h.StepUntil([&] { return done; }, 2.0f);
    };
    fetchAndApply(0.0);
    EXPECT_EQ(rc.GetValue("k").StringValue(), "1");
    Write(dir / "remote-config.json", R"({"k": 2, "padding": "so that the size changes"})");
    // The file already says 2, but the last fetch is far younger than an hour, so the old value
    // stays until the fetch with expiry 0.
    fetchAndApply(3600.0);
    EXPECT_EQ(rc.GetValue("k").StringValue(), "1");
    fetchAndApply(0.0);
    EXPECT_EQ(rc.GetValue("k").StringValue(), "2");
    EXPECT_EQ(rc.GetValue("missing").source, sdk::ValueSource::Static);
}

TEST(LocalConsent, AnUnreadableRecordIsReportedAndConsentAskedAgain) {
    test::TempDir dir;
    Write(dir / "consent.json", "not json");
    // The capture must exist before the harness, because the consent record is read while the
    // harness starts.
    test::LogCapture log;
    WorldHarness h(InDir(dir.Path()));
    EXPECT_FALSE(sdk::Consent().CanRequestAds());
    // The one problem is the consent record; the other files missing from this directory are not
    // reported.
    EXPECT_EQ(log.Problems().size(), 1u);
}

TEST(CrashReporter, RingKeepsTheLastBreadcrumbsOnOneLineEach) {
    // The reporter is shared by the whole process and may hold lines from earlier tests. Writing
    // more lines than the ring holds pushes them out.
    auto& crash = sdk::CrashReporter::Get();
    for (int i = 0; i < sdk::CrashReporter::kRingSize + 5; ++i)
        crash.Log("crumb " + std::to_string(i));
    crash.Log("two\nlines " + std::string(500, 'x'));
    const auto crumbs = crash.Breadcrumbs();
    ASSERT_EQ(crumbs.size(), static_cast<size_t>(sdk::CrashReporter::kRingSize));
    // With a ring of N lines, N + 5 crumbs and the long line make N + 6 in all. The oldest six,
    // crumbs 0 to 5, are gone.
    EXPECT_EQ(crumbs.front(), "crumb 6");
    EXPECT_EQ(crumbs.back().size(), static_cast<size_t>(sdk::CrashReporter::kLineLength));
    // The line break became a space, and the 510 characters were cut to the line limit.
    EXPECT_EQ(crumbs.back().rfind("two lines", 0), 0u);
}

}  // namespace

// A delay beyond an hour is cut to it: a countdown never shows a number that wrapped.
TEST(StandInOutcomes, DelaysAreCutToAnHour) {
    sdk::StandInOutcomes o;
    std::string error;
    // 1e300 fits a double but not a float, yet it is cut and accepted, unlike 1e400, which is
    // refused. 5000 shows that the limit also holds for a format's own delay.
    ASSERT_TRUE(sdk::ParseOutcomes(
        R"({"fullScreen": {"autoCloseAfter": 3e9, "closeButtonAfter": 1e300},
            "banner": {"loadDelay": 5000}})",
        o, error))
        << error;
    EXPECT_EQ(o.ads.autoCloseAfter, 3600.0f);
    EXPECT_EQ(o.ads.closeButtonAfter, 3600.0f);
    EXPECT_EQ(o.ads[sdk::AdFormat::Banner].loadDelay, 3600.0f);
}
