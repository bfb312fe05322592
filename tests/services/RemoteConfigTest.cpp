// The remote values: defaults, fetch, real-time updates and the saved mirror the ad manager
// reads, across runs and platforms.
#include <gtest/gtest.h>

#include <fstream>

#include "services/AdsTestWorld.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using namespace ads_test;

// Replaces the whole file, creating its directory if needed. The stream is a temporary, so it is
// flushed and closed when the statement ends, and the next step of the world reads the complete
// text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << text;
}

// Builds a beforeStart hook, which puts the file in place before the first fetch. The text is
// captured by value because the parameter is gone by the time the world runs the hook.
std::function<void(engine::Engine&)> WithRemoteFile(std::string text) {
    return [text](engine::Engine& e) { WriteFile(e.dataDir() / "remote-config.json", text); };
}

TEST(RemoteConfig, FirstStartWithoutNetworkMirrorsTheDefaults) {
    // The file asks for MRECs on, the opposite of the default. Reading "false" below therefore
    // shows that an offline start does not take values from it.
    AdsWorld w({.offline = true, .beforeStart = WithRemoteFile(R"({"show_mrec_ad": true})")});
    w.Step(2.0f);
    auto& p = w.prefs();
    // Switches are mirrored as the strings "true" and "false" and delays as floats, so a reader
    // has to use the getter that matches.
    EXPECT_EQ(p.GetString("show_mrec_ad"), "false");
    EXPECT_EQ(p.GetString("show_banner_ad"), "true");
    EXPECT_EQ(p.GetString("Stop_Ads_After_10_Clicks"), "true");
    EXPECT_EQ(p.GetString("device_model"), "NAN");
    EXPECT_EQ(p.GetString("cross_promo_game_id"), "NAN");
    EXPECT_EQ(p.GetFloat("banner_ad_retry_delay"), 20.0f);
    EXPECT_EQ(p.GetFloat("mrec_ad_refresh_rate"), 5.0f);
    EXPECT_EQ(p.GetFloat("appopen_splash_delay_count"), 2.0f);
    EXPECT_EQ(p.GetFloat("interstitial_after_attempt"), 0.0f);
    EXPECT_EQ(p.GetInt("firsttimeenter"), 1);
    // The manager took them: MRECs off, a failed banner retries 25 s later, nothing blocked.
    EXPECT_FALSE(w.ads().show_mrec_ad);
    EXPECT_TRUE(w.ads().Stop_Ads_After_10_Clicks);
    EXPECT_EQ(w.ads().banner_ad_retry_delay + w.ads().banner_ad_refresh_rate, 25.0f);
    EXPECT_TRUE(w.ads().GiveAccess());
}

TEST(RemoteConfig, FetchedValuesReachTheMirrorAndTheManager) {
    AdsWorld w({.beforeStart = WithRemoteFile(
                    R"({"show_banner_ad": false, "banner_ad_retry_delay": 30,
                        "device_model": "Pixel 7, SM-G991B", "show_mrec_ad": true})")});
    w.Step(2.0f);
    EXPECT_EQ(w.prefs().GetString("show_banner_ad"), "false");
    EXPECT_FALSE(w.ads().show_banner_ad);
    EXPECT_TRUE(w.ads().show_mrec_ad);
    EXPECT_EQ(w.ads().banner_ad_retry_delay, 30.0f);
    // The blocked models are one comma-separated string. "SM-G991B" is its second entry and
    // follows a blank, so the blank must not spoil the match; "Pixel 8" is not listed and keeps
    // access.
    w.ads().deviceModel = "SM-G991B";
    EXPECT_FALSE(w.ads().GiveAccess());
    w.ads().deviceModel = "Pixel 8";
    EXPECT_TRUE(w.ads().GiveAccess());
}

TEST(RemoteConfig, MalformedFileIsAFailedFetchWithOneLine) {
    // A value cut short, a list where an object belongs, and a list as a value. Each text names
    // show_banner_ad, yet the mirror has to keep the default "true".
    const char* files[] = {R"({"show_banner_ad": fals)", R"(["show_banner_ad"])",
                           R"({"show_banner_ad": [false]})"};
    for (const char* text : files) {
        // Created before the world so that problems logged during startup are counted too.
        test::LogCapture log;
        AdsWorld w({.beforeStart = WithRemoteFile(text)});
        w.Step(2.0f);
        EXPECT_EQ(w.prefs().GetString("show_banner_ad"), "true") << text;
        ASSERT_EQ(log.Problems().size(), 1u) << text;
        EXPECT_NE(log.Problems()[0].text.find("remote-config.json"), std::string::npos);
    }
}

// A delay is usable only if it is a number above zero that fits a float: -5, 0, "soon" and 1e300
// give way to 20, 5, 5 and 20, while 12.5 is kept. The interstitial_after_attempt value is not
// held to that rule and keeps its -1.
TEST(RemoteConfig, UnusableNumbersFallBackToTheirDefaults) {
    AdsWorld w({.beforeStart = WithRemoteFile(R"({
        "banner_ad_retry_delay": -5, "mrec_ad_refresh_rate": 0, "banner_ad_refresh_rate": "soon",
        "mrec_ad_retry_delay": 1e300, "interstitial_after_attempt": -1,
        "rewarded_ad_retry_delay": 12.5, "appopenad_retry_delay": 1e-50})")});
    w.Step(2.0f);
    const std::pair<const char*, float> mirror[] = {
        {"banner_ad_retry_delay", 20.0f},      {"mrec_ad_refresh_rate", 5.0f},
        {"banner_ad_refresh_rate", 5.0f},      {"mrec_ad_retry_delay", 20.0f},
        {"interstitial_after_attempt", -1.0f}, {"rewarded_ad_retry_delay", 12.5f},
        {"appopenad_retry_delay", 20.0f}};  // 1e-50 is 0 as a float: no usable delay
    for (const auto& [key, value] : mirror) EXPECT_EQ(w.prefs().GetFloat(key), value) << key;
    EXPECT_EQ(w.ads().mrec_ad_refresh_rate, 5.0f);
}

TEST(RemoteConfig, AChangedFileIsARealTimeUpdate) {
    AdsWorld w;
    // The first start runs without a file, so the one written below can reach the manager only as
    // an update during the run.
    w.Step(2.0f);
    const auto file = w.h.dataDir() / "remote-config.json";
    WriteFile(file, R"({"show_interstitial_ad": false, "interstitial_after_attempt": 3})");
    w.Step(1.5f);
    EXPECT_FALSE(w.ads().show_interstitial_ad);
    EXPECT_EQ(w.prefs().GetFloat("interstitial_after_attempt"), 3.0f);
    // The skip count was taken once, at the first save of this installation.
    EXPECT_EQ(w.prefs().GetFloat("Interstitial_Call_After"), 0.0f);
    // Opened after the good update, so that only the broken file can add a problem.
    test::LogCapture log;
    WriteFile(file, "{ broken");
    w.Step(1.5f);
    // The last good value stays. Falling back to the defaults would have switched interstitials on
    // again.
    EXPECT_FALSE(w.ads().show_interstitial_ad);
    EXPECT_EQ(log.Problems().size(), 1u);
}

// The file from the first run is still in the directory. The second run therefore has to be
// offline, so that "false" can come only from the saved mirror and not from a new fetch; the
// default would be "true".
TEST(RemoteConfig, TheLastAppliedValuesStandOnAnOfflineStart) {
    test::TempDir dir;
    {
        AdsWorld first(
            {.dataDir = dir.Path(), .beforeStart = WithRemoteFile(R"({"show_banner_ad": false})")});
        first.Step(2.0f);
        ASSERT_EQ(first.prefs().GetString("show_banner_ad"), "false");
    }
    AdsWorld second({.offline = true, .dataDir = dir.Path()});
    second.Step(2.0f);
    EXPECT_EQ(second.prefs().GetString("show_banner_ad"), "false");
    EXPECT_FALSE(second.ads().show_banner_ad);
}

TEST(RemoteConfig, OnIPhoneOnlyTheIosKeysCountButDeviceModelIsShared) {
    AdsWorld w({.beforeStart = [](engine::Engine& e) {
        // Set before the start because the platform decides which keys are read.
        e.device.platform = engine::PlatformKind::IPhonePlayer;
        WriteFile(e.dataDir() / "remote-config.json",
                  R"({"show_banner_ad": false, "ios_show_rewarded_ad": false,
                      "device_model": "iPhone SE", "ios_device_model": "ignored"})");
    }});
    w.Step(2.0f);
    // The plain key is ignored here and the default stands. An ios_ key is saved under its plain
    // name, so ios_show_rewarded_ad arrives as show_rewarded_ad and the manager reads the same
    // names on both platforms.
    EXPECT_EQ(w.prefs().GetString("show_banner_ad"), "true");
    EXPECT_EQ(w.prefs().GetString("show_rewarded_ad"), "false");
    EXPECT_EQ(w.prefs().GetString("device_model"), "iPhone SE");
    EXPECT_FALSE(w.prefs().HasKey("ios_show_banner_ad"));
}

}  // namespace
