// The automation commands that script advertisement outcomes, the network, the application's
// background state and the consent form, run by the real script runner.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "services/AdsTestWorld.h"

namespace {

using namespace ads_test;

// The exit code is 0 for a script that ran through, 1 for a command that failed while running, and
// 2, set by RunScript, for text that could not be turned into a script.
struct Outcome {
    int exitCode;
    std::string failure;
};

Outcome RunScript(AdsWorld& w, const std::string& script) {
    std::string error;
    auto runner = app::ScriptRunner::FromText(script, error);
    if (!runner) return {2, error};
    // The runner acts between frames and returns false once it has no more to do. The bound of
    // 100000 frames keeps a script that never finishes from hanging the test.
    for (int guard = 0; guard < 100000 && runner->BetweenFrames(w.h.engine()); ++guard)
        w.h.StepFrames(1);
    return {runner->ExitCode(), runner->failure()};
}

TEST(AdsAutomation, ScriptsOutcomesClicksClosesAndRewards) {
    AdsWorld w;
    const Outcome o = RunScript(w, R"(
wait 1
ad-fill rewarded off
call AdsInappManager.FetchAndCheckRewardedAd AutoAttack 0
wait 1
expect-active AdsInappManager/NoAdAvailablePanel true
ad-fill rewarded on
ad-delay rewarded 0.1
wait 1
call AdsInappManager.FetchAndCheckRewardedAd AutoAttack 0
ad-wait rewarded 2
ad-click rewarded
ad-reward
expect-pref clickedcount 1
call AdsInappManager.ShowInterstitialAfterBuffer true 0
ad-wait interstitial 5
ad-close
network off
app background
app foreground
network on
ad-show-fail all off
)");
    EXPECT_EQ(o.exitCode, 0) << o.failure;
    EXPECT_EQ(w.sdkAds().LoadRequests(sdk::AdFormat::AppOpen), 0);  // offline: refused
    EXPECT_TRUE(w.h.engine().device.networkReachable);
}

TEST(AdsAutomation, TheConsentFormCanBeAnsweredFromAScript) {
    AdsWorld w({.startup = Startup::Default, .beforeStart = [](engine::Engine&) {
                    // The form must stay unanswered, or the script would have nothing to refuse.
                    // The default start-up is needed too, as the ready one marks the form as not
                    // required.
                    sdk::ConsentStandIn().outcome.answer = sdk::ConsentAnswer::None;
                }});
    const Outcome o =
        RunScript(w, "wait 0.5\nexpect-active ConsentDialog true\nconsent refuse\nwait 1\n");
    EXPECT_EQ(o.exitCode, 0) << o.failure;
    // A refusal does not hold back the SDK; it only makes the advertisements non-personalized.
    EXPECT_TRUE(w.ads().isAdsInitialized);
    EXPECT_FALSE(w.consent().personalized());
}

TEST(AdsAutomation, MisusedCommandsFailWithTheirReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"ad-fill banner maybe", "usage: ad-fill"},
        {"ad-delay video 1", "usage: ad-delay"},
        {"ad-delay banner -1", "usage: ad-delay"},
        {"ad-close", "no full-screen advertisement is on screen"},
        {"ad-reward", "no rewarded advertisement is on screen"},
        {"ad-click mrec", "no mrec advertisement is on screen"},
        {"ad-wait appopen 0.5", "no appopen advertisement came on screen"},
        {"consent consent", "no consent form is on screen"},
        {"network maybe", "usage: network"},
        {"app sleep", "usage: app"},
        {"ad-outcomes /nonexistent.json", "not a valid outcome file"},
    };
    for (const auto& [line, reason] : cases) {
        // A new world for each command, so nothing an earlier one changed can alter the failure.
        AdsWorld w;
        const Outcome o = RunScript(w, line);
        // Code 1, not 2: these lines are accepted as a script and fail only when they run.
        EXPECT_EQ(o.exitCode, 1) << line;
        EXPECT_NE(o.failure.find(reason), std::string::npos) << line << ": " << o.failure;
    }
}

}  // namespace
