// The ad manager as a long-lived controller: one copy across scenes, its start-up in every
// network situation, its links, and the files it leaves in the data directory.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/data/Assets.h"
#include "platform/device/UrlPolicy.h"
#include "services/AdLinks.h"
#include "services/AdsTestWorld.h"
#include "support/TempDir.h"

namespace {

using namespace ads_test;
using sdk::AdFormat;

// Both scenes build a manager of their own, so the two loads below each bring a further copy while
// the first one lives on. The copies must go before they start: a second start would show up as
// another SDK initialization or banner load.
TEST(AdsInappManager, OneCopySurvivesSceneChangesAndLaterCopiesNeverStart) {
    AdsWorld w;
    w.h.RegisterScene("Other", [](engine::World& world) { services::AddAdsInappManager(world); });
    AdsInappManager* first = &w.ads();
    w.Step(1.0f);
    ASSERT_TRUE(w.ads().isAdsInitialized);
    w.h.LoadScene("Other");
    w.h.LoadScene("AdsTest");
    w.Step(1.0f);
    EXPECT_EQ(AdsInappManager::instance.Get(), first);
    EXPECT_EQ(w.h.world().FindObjectsOfType<AdsInappManager>(true).size(), 1u);
    EXPECT_EQ(w.sdkAds().InitializeCalls(), 1);
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Banner), 1);
    EXPECT_TRUE(w.h.engine().device.keepScreenAwake);
}

// With ads filling, without fill and offline: start-up completes, the mirror is written and
// every buffered show calls back.
TEST(AdsInappManager, StartsUpAndCallsBackWithFillWithoutFillAndOffline) {
    struct Mode {
        const char* name;
        bool fill;
        bool offline;
    };
    for (const Mode m : {Mode{"filling", true, false}, Mode{"no fill", false, false},
                         Mode{"offline", true, true}}) {
        AdsWorld w({.startup = Startup::Default,
                    .offline = m.offline,
                    .beforeStart = [m](engine::Engine&) {
                        // Set before the scene loads, so even the first requests of the start-up
                        // meet this outcome.
                        for (auto& f : sdk::AdsStandIn().outcomes.formats) f.fill = m.fill;
                    }});
        w.Step(3.0f);
        EXPECT_TRUE(w.ads().IsAnalyticsInitialize) << m.name;
        // Analytics finish in all three modes, but the SDK stays uninitialized while offline, so
        // nothing else may wait for it.
        EXPECT_EQ(w.ads().isAdsInitialized, !m.offline) << m.name;
        // In the saved mirror a switch is kept as the text "true" or "false" and a delay as a
        // float, so each must be read back by its own type.
        EXPECT_EQ(w.prefs().GetString("show_mrec_ad"), "false") << m.name;
        EXPECT_EQ(w.prefs().GetFloat("banner_ad_retry_delay"), 20.0f) << m.name;
        int calledBack = 0;
        // Three calls overlap on purpose. Every caller gets its callback, yet at most one
        // advertisement is shown for all of them.
        for (int i = 0; i < 3; ++i)
            w.ads().ShowInterstitialAfterBuffer(true, {nullptr, [&] { ++calledBack; }}, 0.5f);
        // Seven seconds outlast the six-second wait for an advertisement, so the modes without one
        // have given up by now.
        w.Step(7.0f);
        EXPECT_EQ(calledBack, 3) << m.name;
        EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Interstitial), m.fill && !m.offline ? 1 : 0)
            << m.name;
        w.Step(5.0f);
        EXPECT_FALSE(w.Active(kOverlay)) << m.name;
    }
}

TEST(AdsInappManager, LinksOpenTheShippedPagesUnlessARemoteAddressReplacesThem) {
    AdsWorld w({.startup = Startup::Quiet});
    auto& opened = w.h.engine().device.openedUrls;
    const std::string pages = "file://" + (engine::AssetsDir() / "pages").string();
    struct Case {
        int selectStore;
        std::string privacyUrl, moreGamesUrl;  // the remote values
        std::vector<std::string> expected;
    };
    // Stores 0 and 10 open the links, while -1 and 11 lie just outside the range and open nothing.
    // Both "NAN" and an empty value mean that no remote address is set. In the last row each link
    // is decided by itself: the https address replaces its page, and the javascript one is ignored
    // in favour of the shipped page.
    const Case cases[] = {
        {0, "NAN", "NAN", {pages + "/privacy.html", pages + "/more-games.html"}},
        {10, "", "", {pages + "/privacy.html", pages + "/more-games.html"}},
        {-1, "NAN", "NAN", {}},
        {11, "NAN", "NAN", {}},
        {3,
         "https://publisher.example/privacy",
         "javascript:alert(1)",
         {"https://publisher.example/privacy", pages + "/more-games.html"}},
    };
    for (const Case& c : cases) {
        // The device keeps adding to this list, so without clearing it each row would also see the
        // links of the rows before.
        opened.clear();
        engine::prefs().SetString("privacy_policy_url", c.privacyUrl);
        engine::prefs().SetString("more_games_url", c.moreGamesUrl);
        w.ads().selectStore = c.selectStore;
        w.ads().PrivacyPolicy();
        w.ads().MoreGames();
        EXPECT_EQ(opened, c.expected) << c.selectStore;
        // The device opens what is shipped: these pages are real files of the data folder.
        for (const std::string& url : opened) {
            std::string why;
            EXPECT_TRUE(engine::IsOpenableUrl(url, engine::AssetsDir(), why)) << url << why;
        }
    }
    // The last row left its javascript address saved; this puts back the unset value. A known game
    // is then added to the page as a fragment, and an unknown one gives an empty link.
    engine::prefs().SetString("more_games_url", "NAN");
    EXPECT_EQ(services::OtherGameLink("tiger"), pages + "/more-games.html#tiger");
    EXPECT_EQ(services::OtherGameLink("lion"), "");
    std::string why;
    EXPECT_TRUE(engine::IsOpenableUrl(services::OtherGameLink("cheetah"), engine::AssetsDir(), why))
        << why;
    // Only http and https with a host after the scheme count. A space or a line break anywhere
    // refuses the address, even when its beginning is valid.
    const std::pair<const char*, bool> addresses[] = {{"https://savannahunt.games/privacy", true},
                                                      {"http://a.b", true},
                                                      {"", false},
                                                      {"https://", false},
                                                      {"file:///etc/passwd", false},
                                                      {"javascript:alert(1)", false},
                                                      {"https://a.b/x y", false},
                                                      {"https://a.b/\n--flag", false}};
    for (const auto& [url, ok] : addresses) EXPECT_EQ(services::IsWebAddress(url), ok) << url;
}

TEST(AdsInappManager, RateUsOpensTheStorePageOnAndroidOnly) {
    AdsWorld w({.startup = Startup::Quiet});
    auto& device = w.h.engine().device;
    w.ads().RateUs();
    EXPECT_EQ(device.openedUrls,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                       device.storeIdentifier});
    device.openedUrls.clear();
    // An identifier with characters that no package name has must not end up in the store address,
    // so nothing is opened.
    device.storeIdentifier = "com.x; rm -rf ~";
    w.ads().RateUs();
    device.platform = engine::PlatformKind::IPhonePlayer;
    device.storeIdentifier = "com.savannahunt.lionhunter";
    w.ads().RateUs();
    // Covers the last two calls together: the list was emptied after the first one, so neither the
    // malformed identifier nor the iPhone added a link.
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST(AdsInappManager, SkipCountSpendsOneRunEach) {
    test::TempDir dir;
    // Each call stands for one launch of the game: a new world over the same data directory, so
    // only what was saved carries over.
    const auto run = [&dir] {
        AdsWorld w({.dataDir = dir.Path()});
        w.Step(1.0f);
        w.ads().RequestInterstitial(false);
        // The second request belongs to the same run and must not use up another skip.
        w.ads().RequestInterstitial(false);  // loading stays withdrawn for the run
        return w.sdkAds().LoadRequests(AdFormat::Interstitial);
    };
    {
        // The inner block destroys this world before the first run opens the same directory.
        AdsWorld setup({.dataDir = dir.Path()});
        setup.Step(1.0f);
        setup.prefs().SetFloat("Interstitial_Call_After", 2.0f);
    }
    // A saved 2 skips two runs: the first leaves 1, the second leaves 0, and the third loads. That
    // run shows one load for its two requests.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(run(), 1);
}

TEST(AdsInappManager, FatalSignalWritesTheBreadcrumbsToCrashLog) {
    test::TempDir dir;
    const auto crashLog = dir / "crash.log";
    // The statement runs in a child process, so the signal ends the child and this test goes on to
    // read the file from the shared directory. The empty pattern accepts whatever the child
    // prints.
    EXPECT_DEATH(
        {
            AdsWorld w({.dataDir = dir.Path()});
            w.Step(1.0f);  // the banner's breadcrumbs
            std::raise(SIGSEGV);
        },
        "");
    std::ifstream in(crashLog);
    std::stringstream text;
    text << in.rdbuf();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the signal's name is the first line of the log.
    EXPECT_EQ(text.str().rfind("fatal signal SIGSEGV\n", 0), 0u) << text.str();
    EXPECT_NE(text.str().find("Bannner ad request for load"), std::string::npos) << text.str();
}

}  // namespace
