// Who grants each reward: owners connect their grants when they become active and lose them
// when they are destroyed; the connections can be inspected and cleared.
#include <gtest/gtest.h>

#include <set>

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "services/RewardDispatch.h"
#include "support/WorldHarness.h"

namespace {

using services::RewardDispatch;
using testing_support::WorldHarness;

// "key by Owner" for every live connection.
std::set<std::string> Wiring() {
    std::set<std::string> out;
    // The owner text is cut at its first blank to leave the type name; without a blank, find
    // returns npos and substr keeps the whole text.
    for (const auto& c : RewardDispatch::Connections())
        out.insert(c.grantKey + " by " + c.owner.substr(0, c.owner.find(' ')));
    return out;
}

TEST(RewardWiring, EachSceneConnectsTheGrantsOfItsOwnersAndNoneOfTheSceneBefore) {
    struct Case {
        const char* scene;
        std::set<std::string> wiring;
    };
    // The order matters. LevelFailScene expects nothing, so a grant left over from
    // LevelCompleteScene would show up there, and MainGameCareer comes twice to prove that its
    // owners connect again after other scenes have replaced them.
    const Case cases[] = {
        {"MainGameCareer",
         {"AutoAttack by GameManager", "SpecialAttack by GameManager",
          "SpecialmoveFrist by CustomInputManager", "SpecialmoveSecond by CustomInputManager",
          "SpecialmoveThird by CustomInputManager", "Specialmovefourth by CustomInputManager",
          "SpecialmoveFifth by CustomInputManager"}},
        {"LevelCompleteScene", {"CompleteRewarded by LevelCompleteManager"}},
        {"LevelFailScene", {}},
        {"MainMenu",
         {"MenuRewarded100Coins by MainMenuManager", "UnlockLevelsAd by MainMenuManager",
          "PlayLevelsAd by MainMenuManager", "MazeUnlockLevelsAd by MainMenuManager",
          "MazePlayLevelsAd by MainMenuManager", "ModeRewarded by MainMenuManager",
          "watch_ad_lion_trial by MainMenuManager", "daily_reward_double by DAILYREWARDSCRIPT"}},
        {"MainGameCareer",
         {"AutoAttack by GameManager", "SpecialAttack by GameManager",
          "SpecialmoveFrist by CustomInputManager", "SpecialmoveSecond by CustomInputManager",
          "SpecialmoveThird by CustomInputManager", "Specialmovefourth by CustomInputManager",
          "SpecialmoveFifth by CustomInputManager"}},
    };
    WorldHarness h;
    EXPECT_TRUE(RewardDispatch::Connections().empty()) << "nothing connects before a scene";
    for (const Case& c : cases) {
        ASSERT_TRUE(h.LoadScene(c.scene)) << c.scene;
        h.StepFrames(2);
        // Comparing whole sets catches a leftover grant as well as a missing one.
        EXPECT_EQ(Wiring(), c.wiring) << c.scene;
    }
}

class Owner : public engine::Component {
  public:
    int granted = 0;
    void Awake() override {
        // The grant captures this, so it must not stay connected once the component is gone.
        grants_.Connect(*this, "AutoAttack", [this](int argument) { granted += argument; });
    }

  private:
    // Ties the connection to the component: destroying the owner disconnects its grant, with no
    // explicit call in this class.
    services::RewardGrants grants_;
};

TEST(RewardWiring, AGrantLivesAsLongAsItsOwnerAndTheLatestOwnerOfAKeyWins) {
    WorldHarness h(testing_support::EngineOnly());
    Owner* first = h.world().CreateObject("First")->AddComponent<Owner>();
    RewardDispatch::Dispatch("AutoAttack", 2);
    EXPECT_EQ(first->granted, 2);

    Owner* second = h.world().CreateObject("Second")->AddComponent<Owner>();
    // A key has one live grant. The second owner replaced the first, so the 3 goes to it alone and
    // the first stays at 2.
    RewardDispatch::Dispatch("AutoAttack", 3);
    EXPECT_EQ(first->granted, 2);
    EXPECT_EQ(second->granted, 3);

    // The replaced owner going takes nothing with it; the current one going takes its grant.
    h.world().DestroyImmediate(&first->gameObject());
    EXPECT_TRUE(RewardDispatch::IsConnected("AutoAttack"));
    // The grant has to be gone as soon as the owner is destroyed, before the next frame frees the
    // object; a dispatch in between would otherwise reach a dead owner.
    h.world().DestroyImmediate(&second->gameObject());
    EXPECT_FALSE(RewardDispatch::IsConnected("AutoAttack"));
    h.StepFrames(1);  // frees both
    EXPECT_TRUE(RewardDispatch::Connections().empty());
    // The return value says whether the reason is in the table, not whether anybody received a
    // grant.
    EXPECT_TRUE(RewardDispatch::Dispatch("AutoAttack", 1));  // known reason, nothing granted
}

TEST(RewardWiring, AKeyTheTableDoesNotNameIsRefusedAndClearDropsEverything) {
    WorldHarness h(testing_support::EngineOnly());
    auto* owner = h.world().CreateObject("Owner")->AddComponent<Owner>();
    // The refusal comes back as an unconnected Connection, not as an error, so a caller that
    // mistypes a key has to check connected() to notice it.
    RewardDispatch::Connection stray =
        RewardDispatch::Connect(*owner, "NoSuchGrant", [](int) { FAIL() << "never runs"; });
    EXPECT_FALSE(stray.connected());
    EXPECT_FALSE(RewardDispatch::IsConnected("NoSuchGrant"));

    // Clear works while the owner is still alive and does not notify it. The dispatch of 5 then
    // finds no grant, and the owner stays at 0.
    RewardDispatch::Clear();
    EXPECT_TRUE(RewardDispatch::Connections().empty());
    RewardDispatch::Dispatch("AutoAttack", 5);
    EXPECT_EQ(owner->granted, 0);
}

}  // namespace
