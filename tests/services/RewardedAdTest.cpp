// Rewarded advertisements and what they grant: the reason, the end-of-frame dispatch, the
// loading overlay and the no-advertisement notice.
#include <gtest/gtest.h>

#include <map>

#include "scenes/PopUpBuilder.h"
#include "services/AdsTestWorld.h"
#include "services/RewardDispatch.h"
#include "ui/PopUpScript.h"

namespace {

using namespace ads_test;
using sdk::AdFormat;
using services::RewardDispatch;

// Test grants in place of the owners' for the life of the test; the owners' come back after.
class RecordedGrants {
  public:
    RecordedGrants() {
        for (const auto& row : RewardDispatch::Table()) {
            const std::string key = row.grantKey;
            // Several reasons can share one grant key, as Store and MenuRewarded100Coins do.
            // Connecting a key twice would return this recorder's own grant as the previous one
            // and overwrite the owner's saved grant.
            if (previous_.count(key)) continue;
            // Connect returns the grant it replaces, which is empty if the key had none. The
            // recorder captures this, so the object has to stay where it is until the destructor
            // takes the grants out.
            previous_[key] = RewardDispatch::Connect(key, [this, key](int argument) {
                granted.push_back(key + ":" + std::to_string(argument));
            });
        }
    }
    // Puts back what each key had before. A key that had no grant is disconnected, since leaving
    // the recorder there would keep a pointer to a destroyed object.
    ~RecordedGrants() {
        for (auto& [key, grant] : previous_) {
            if (grant)
                RewardDispatch::Connect(key, grant);
            else
                RewardDispatch::Disconnect(key);
        }
    }
    // One "key:argument" entry for each grant in the order received, for example
    // "SpecialAttack:3".
    std::vector<std::string> granted;

  private:
    // Also serves as the list of keys already taken over, so an entry with an empty grant still
    // counts.
    std::map<std::string, RewardDispatch::Grant> previous_;
};

// Watches the manager's flag after every update of a frame.
class GrantProbe : public engine::Component {
  public:
    // Has to be set before the reward flag first goes up, because LateUpdate reads through it
    // then.
    RecordedGrants* grants = nullptr;
    bool sawFlagBeforeGrant = false;
    // LateUpdate comes after the frame's updates but before its end. Seeing the flag up with
    // nothing granted yet proves that the grant waits for the end of the frame.
    void LateUpdate() override {
        if (AdsInappManager::instance->userGrantedReward && grants->granted.empty())
            sawFlagBeforeGrant = true;
    }
};

// The match is exact: "autoattack" and "Special Attack" differ from real reasons only by case or a
// blank and reach nothing, as does an empty reason. Store is the one listed reason that arrives
// under another key.
TEST(RewardDispatch, EachReasonReachesItsGrantExactly) {
    RecordedGrants grants;
    const std::pair<const char*, const char*> cases[] = {
        {"MenuRewarded100Coins", "MenuRewarded100Coins:7"},
        {"Store", "MenuRewarded100Coins:7"},
        {"CompleteRewarded", "CompleteRewarded:7"},
        {"SpecialAttack", "SpecialAttack:7"},
        {"AutoAttack", "AutoAttack:7"},
        {"UnlockLevelsAd", "UnlockLevelsAd:7"},
        {"PlayLevelsAd", "PlayLevelsAd:7"},
        {"MazeUnlockLevelsAd", "MazeUnlockLevelsAd:7"},
        {"MazePlayLevelsAd", "MazePlayLevelsAd:7"},
        {"ModeRewarded", "ModeRewarded:7"},
        {"watch_ad_lion_trial", "watch_ad_lion_trial:7"},
        {"daily_reward_double", "daily_reward_double:7"},
        {"SpecialmoveFrist", "SpecialmoveFrist:7"},
        {"SpecialmoveFifth", "SpecialmoveFifth:7"},
        {"autoattack", nullptr},
        {"Special Attack", nullptr},
        {"", nullptr},
    };
    AdsWorld w({.startup = Startup::Quiet});
    for (const auto& [reason, grant] : cases) {
        // Starting each case empty means a reason that triggers two grants, or a wrong one, fails
        // under its own name.
        grants.granted.clear();
        RewardDispatch::Dispatch(reason, 7);
        EXPECT_EQ(grants.granted,
                  grant ? std::vector<std::string>{grant} : std::vector<std::string>{})
            << reason;
    }
    // A side effect of dispatching watch_ad_lion_trial while its grant is connected; without the
    // grant the key is not written, as a later test checks.
    EXPECT_EQ(w.prefs().GetInt("triallionreset"), 1);
}

// The scene's reward pop-up opens before or after the grant, as the table says.
TEST(RewardDispatch, PopUpsOpenBeforeOrAfterTheGrant) {
    RecordedGrants grants;
    AdsWorld w({.startup = Startup::Quiet,
                .alsoInScene = [](engine::World& world) { scenes::AddPopUpScript(world); }});
    PopUpScript* popUp = PopUpScript::instance.Get();
    ASSERT_NE(popUp, nullptr);
    std::string messageAtGrant;
    // Takes the recorder's place for this key. The recorder restores by key when it is destroyed,
    // so this lambda goes too and its references to local variables do not outlive the test.
    RewardDispatch::Connect("UnlockLevelsAd", [&](int) { messageAtGrant = popUp->message->text; });
    RewardDispatch::Dispatch("UnlockLevelsAd", 4);
    EXPECT_EQ(messageAtGrant, "YOU HAVE UNLOCKED A NEW LEVEL.");
    RewardDispatch::Connect("MenuRewarded100Coins",
                            [&](int) { messageAtGrant = popUp->message->text; });
    RewardDispatch::Dispatch("Store", 0);
    // The grant for Store still saw the earlier message, so here the pop-up text changed only
    // after the grant had run.
    EXPECT_EQ(messageAtGrant, "YOU HAVE UNLOCKED A NEW LEVEL.");
    EXPECT_EQ(popUp->message->text, "You're Rewarded 100 Coins");
    RewardDispatch::Dispatch("watch_ad_lion_trial", 0);
    EXPECT_EQ(popUp->message->text, "YOU GET A FREE TRIAL OF LION..!!");
}

TEST(RewardDispatch, AReasonWithoutItsOwnerGrantsNothingAndShowsNoPopUp) {
    RecordedGrants grants;
    AdsWorld w({.startup = Startup::Quiet,
                .alsoInScene = [](engine::World& world) { scenes::AddPopUpScript(world); }});
    PopUpScript* popUp = PopUpScript::instance.Get();
    ASSERT_NE(popUp, nullptr);
    const std::string before = popUp->message->text;
    for (const char* reason : {"watch_ad_lion_trial", "Store", "UnlockLevelsAd"}) {
        SCOPED_TRACE(reason);
        for (const auto& row : RewardDispatch::Table())
            if (std::string(row.reason) == reason) RewardDispatch::Disconnect(row.grantKey);
        // The reason is still known and so the call returns true, although its grant was
        // disconnected just above.
        EXPECT_TRUE(RewardDispatch::Dispatch(reason, 0));
        EXPECT_EQ(popUp->message->text, before) << "no pop-up announces a reward not granted";
    }
    EXPECT_TRUE(grants.granted.empty());
    EXPECT_FALSE(w.prefs().HasKey("triallionreset"));
}

TEST(RewardedAd, GrantedOnceAtTheEndOfTheFrameToTheLatestAcceptedReason) {
    RecordedGrants grants;
    AdsWorld w;
    w.Step(1.0f);
    auto* probe = w.h.world().CreateObject("Probe")->AddComponent<GrantProbe>();
    probe->grants = &grants;
    w.ads().FetchAndCheckRewardedAd("AutoAttack", 0);
    // The newer request replaces the waiting reason and argument, so the advertisement already
    // loading will pay out SpecialAttack with 3 and not AutoAttack with 0.
    w.ads().FetchAndCheckRewardedAd("SpecialAttack", 3);  // while the first load is pending
    // Switching the flag off makes the manager refuse the next call. A refused request must not
    // overwrite the accepted reason, or the player would receive a reward nobody agreed to.
    w.ads().isAdsInitialized = false;
    w.ads().FetchAndCheckRewardedAd("PlayLevelsAd", 9);  // refused: the reason stays
    w.ads().isAdsInitialized = true;
    EXPECT_EQ(w.ads().sName, "SpecialAttack");
    w.h.StepUntil([&] { return w.sdkAds().ShownAd(AdFormat::Rewarded) != nullptr; }, 2.0f);
    w.Step(5.5f);  // watched to the end
    EXPECT_TRUE(probe->sawFlagBeforeGrant);
    // The whole list is compared, so a second payout or one for AutoAttack would fail as well.
    EXPECT_EQ(grants.granted, std::vector<std::string>{"SpecialAttack:3"});
    EXPECT_FALSE(w.ads().userGrantedReward);
    EXPECT_FALSE(w.Active(kOverlay));
}

TEST(RewardedAd, ClosedBeforeTheRewardGrantsNothingAndShowsNoNotice) {
    RecordedGrants grants;
    AdsWorld w;
    w.Step(1.0f);
    w.ads().FetchAndCheckRewardedAd("CompleteRewarded", 0);
    ASSERT_TRUE(
        w.h.StepUntil([&] { return w.sdkAds().ShownAd(AdFormat::Rewarded) != nullptr; }, 2.0f));
    w.Step(1.1f);  // its close control comes after a second
    EXPECT_EQ(w.h.Press("AdFullScreen/rewarded/Close"), "");
    w.Step(0.2f);
    EXPECT_TRUE(grants.granted.empty());
    // The notice is for an advertisement that could not be had; closing one early is the player's
    // choice and must not bring it up.
    EXPECT_FALSE(w.Active(kNoAdPanel));
    EXPECT_FALSE(w.Active(kOverlay));
    EXPECT_TRUE(w.ads().isRewardedAdAllowedToLoad);
}

TEST(RewardedAd, OverlayClosedBeforeTheLoadKeepsTheAdForTheNextButton) {
    RecordedGrants grants;
    AdsWorld w;
    w.Step(1.0f);
    // The times add up to 4.9 + 0.2 + 4.0 = 9.1 s, so the close button is pressed at about 5.1 s,
    // well before the load ends at 8 s.
    w.sdkAds().outcomes[AdFormat::Rewarded].loadDelay = 8.0f;
    w.h.engine().time.timeScale = 0.0f;  // asked for from a pause panel
    w.ads().FetchAndCheckRewardedAd("AutoAttack", 0);
    w.Step(4.9f);
    EXPECT_FALSE(w.Active(kRewardedCloseButton));
    w.Step(0.2f);
    ASSERT_TRUE(w.Active(kRewardedCloseButton));  // 5 s of real time, game time stopped
    EXPECT_EQ(w.h.Press(kRewardedCloseButton), "");
    EXPECT_FALSE(w.Active(kOverlay));
    w.Step(4.0f);  // the advertisement arrives: held, not shown
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Rewarded), 0);
    EXPECT_FALSE(w.Active(kNoAdPanel));
    // The held advertisement is shown one second after this call, between the checks at 0.9 s and
    // 1.1 s. The test never restarts game time, so this wait has to run in real time as well.
    w.ads().FetchAndCheckRewardedAd("SpecialAttack", 2);
    EXPECT_TRUE(w.Active(kOverlay));
    w.Step(0.9f);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Rewarded), 0);
    w.Step(0.2f);
    EXPECT_EQ(w.sdkAds().ShowCount(AdFormat::Rewarded), 1);
    // One load serves both buttons, and the reward below follows the second button's reason, not
    // the one that caused the load.
    EXPECT_EQ(w.sdkAds().LoadRequests(AdFormat::Rewarded), 1);
    w.Step(5.5f);
    EXPECT_EQ(grants.granted, std::vector<std::string>{"SpecialAttack:2"});
}

TEST(RewardedAd, NoAdvertisementShowsTheNoticeForOneAndAHalfSeconds) {
    struct Case {
        const char* name;
        std::function<void(AdsWorld&)> arrange;
    };
    const Case cases[] = {
        {"no fill", [](AdsWorld& w) { w.sdkAds().outcomes[AdFormat::Rewarded].fill = false; }},
        {"switched off", [](AdsWorld& w) { w.ads().show_rewarded_ad = false; }},
        {"no SDK", [](AdsWorld& w) { w.ads().isAdsInitialized = false; }},
        {"fails to show",
         [](AdsWorld& w) { w.sdkAds().outcomes[AdFormat::Rewarded].failToShow = true; }},
    };
    for (const Case& c : cases) {
        RecordedGrants grants;
        AdsWorld w;
        w.Step(1.0f);
        // Changes the world only after a second of running, so the flags belong to a manager that
        // has already started.
        c.arrange(w);
        w.ads().FetchAndCheckRewardedAd("MenuRewarded100Coins", 0);
        // The result is ignored because the next line reports a missing panel with the case name.
        // Stopping on the frame the panel appears makes the 1.45 s and 0.1 s below bracket its 1.5
        // s closely.
        w.h.StepUntil([&] { return w.Active(kNoAdPanel); }, 1.0f);
        EXPECT_TRUE(w.Active(kNoAdPanel)) << c.name;
        EXPECT_FALSE(w.Active(kOverlay)) << c.name;
        w.Step(1.45f);
        EXPECT_TRUE(w.Active(kNoAdPanel)) << c.name;
        w.Step(0.1f);
        EXPECT_FALSE(w.Active(kNoAdPanel)) << c.name;
        EXPECT_TRUE(grants.granted.empty()) << c.name;
    }
}

}  // namespace
