// The achievements: the unlock table, the menu's badge and shine, a claim that pays once
// across restarts, and flags that never go back.
#include <gtest/gtest.h>

#include <set>

#include "menu/MenuWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "rewards/AcheivementScript.h"

using namespace menu_test;

namespace {

const std::string kList = kCanvas + "AchievementPanel/Box/List/Achievement";
const std::string kBadge = kMenuPanel + "/Row1/Achievements/Ready";

// Rows count from zero here and from one in the scene: Row(0, "Claim") ends in
// "Achievement1/Claim".
std::string Row(int i, const std::string& child) {
    return kList + std::to_string(i + 1) + "/" + child;
}

// A row counts when its Claim button is both switched on and interactable. activeSelf ignores the
// parents, so this works while the achievement panel is closed.
std::set<int> Claimable(MenuWorld& w) {
    std::set<int> out;
    for (int i = 0; i < AcheivementScript::kCount; ++i) {
        auto* button = w.h.Find(Row(i, "Claim"));
        if (button->activeSelf() && button->GetComponent<engine::ui::Button>()->interactable)
            out.insert(i);
    }
    return out;
}

bool Shining(MenuWorld& w) {
    return w.h.Find(kMenuPanel + "/Row1/Achievements")->GetComponent<engine::ui::Shine>()->shining;
}

}  // namespace

TEST(Achievements, UnlockFromCareerProgressAndFromOwningFrostAndBlaze) {
    struct Case {
        std::map<std::string, int> keys;
        // 1001 marks a lion as owned. Level progress of 3 opens nothing, while lion4 opens row 4
        // with no progress at all. In the last case row 4 stays shut because lion4 is absent,
        // although higher rows are open.
        std::set<int> claimable;
    } cases[] = {
        {{}, {}},
        {{{"LevelUnlocked", 3}}, {}},
        {{{"LevelUnlocked", 9}}, {0, 1, 2}},
        {{{"lion4", 1001}}, {4}},
        {{{"LevelUnlocked", 18}, {"lion3", 1001}}, {0, 1, 2, 3, 5, 6}},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        w.Enter(c.keys);
        EXPECT_EQ(Claimable(w), c.claimable);
        // The badge and the shine follow one condition, that at least one row is ready to claim.
        EXPECT_EQ(w.Active(kBadge), !c.claimable.empty());
        EXPECT_EQ(Shining(w), !c.claimable.empty());
        for (int i = 0; i < AcheivementScript::kCount; ++i) {
            EXPECT_EQ(w.Pref("Acheivement" + std::to_string(i)), c.claimable.count(i) ? 1 : 0);
            EXPECT_EQ(w.h.Find(Row(i, "Lock"))->activeSelf(), !c.claimable.count(i)) << i;
        }
    }
}

TEST(Achievements, AClaimPaysOnceWithTheCoinBurstAndStaysClaimedAcrossRestarts) {
    MenuWorld w;
    // Progress of 4 opens the first row and leaves no other ready, so claiming it must also clear
    // the badge. The coins go from 10 to 10 + 200 = 210.
    w.Enter({{"LevelUnlocked", 4}, {"Coins", 10}, {"showpopup", 1}});
    EXPECT_EQ(w.h.Text(Row(0, "Reward")), "200");
    w.Press(kMenuPanel + "/Row1/Achievements");
    w.Wait(1.0f);
    w.Press(Row(0, "Claim"));
    EXPECT_EQ(w.Pref("Coins"), 210);
    EXPECT_EQ(w.Pref("AcheivementClaimed0"), 1);
    // Both the coins and the claimed flag must be stored by now. If they waited for a later save,
    // a crash could bring the reward back.
    EXPECT_FALSE(w.h.prefs().HasUnsavedChanges());
    EXPECT_TRUE(w.Active(kCanvas + "AchievementPanel/Box/Coins1"));
    EXPECT_TRUE(w.Active(Row(0, "Claimed")));
    EXPECT_FALSE(w.Active(Row(0, "Claim")));
    EXPECT_FALSE(w.h.Find(kBadge)->activeSelf()) << "the last one claimed hides the badge";
    EXPECT_FALSE(Shining(w));
    w.Wait(1.6f);
    EXPECT_FALSE(w.Active(kCanvas + "AchievementPanel/Box/Coins3")) << "the burst ends";

    // Claimed, or never unlocked: a second claim pays nothing, whoever asks.
    AcheivementScript::instance->ClaimRewards(0);
    // Row 5 was not opened by a progress of 4, and 42 lies far beyond the rows used in the table
    // above. Neither may pay or disturb the saved coins.
    AcheivementScript::instance->ClaimRewards(5);
    AcheivementScript::instance->ClaimRewards(42);
    EXPECT_EQ(w.Pref("Coins"), 210);

    // An unlock never goes back, even when the progress that opened it reads lower.
    w.Enter({{"LevelUnlocked", 0}});
    // A progress of 0 would open nothing by itself, so this 1 can come only from the flag saved
    // earlier.
    EXPECT_EQ(w.Pref("Acheivement0"), 1);
    EXPECT_TRUE(w.h.Find(Row(0, "Claimed"))->activeSelf());
    EXPECT_EQ(Claimable(w), std::set<int>{});
}
