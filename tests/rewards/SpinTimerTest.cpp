// The lucky wheel's cooldown: one spin per six hours across restarts and clock changes, the
// prize paid and saved at the press, the wheel landing on it, and the prize table's file.
#include <gtest/gtest.h>

#include <fstream>

#include "menu/MenuWorld.h"
#include "rewards/SpinPrize.h"
#include "rewards/timer.h"
#include "support/TempDir.h"

using namespace menu_test;

namespace {

constexpr std::int64_t kNoon = 1797768000;  // 2026-12-20 12:00 UTC
constexpr std::int64_t kCooldown = 6 * 3600;

const std::string kPanel = kCanvas + "SpinWheel/SpinPanel";
const std::string kWheel = kPanel + "/Box/Wheel";
const std::string kOpen = kMenuPanel + "/Spin";

void EnterAt(MenuWorld& w, std::int64_t now) {
    w.h.SetClock(now);
    w.Enter({{"showpopup", 1}});
}

// Opens the wheel and spins it; the coins it paid.
int Spin(MenuWorld& w) {
    const int before = w.Pref("Coins");
    w.Press(kOpen);
    w.Wait(0.5f);
    w.Press(kWheel + "/SpinButton");
    return w.Pref("Coins") - before;
}

}  // namespace

TEST(SpinTimer, OneSpinPerCooldownAcrossRestartsPaidAndSavedAtThePress) {
    MenuWorld w;
    EnterAt(w, kNoon);
    EXPECT_EQ(w.h.Text(kOpen + "/Countdown"), "00:00:00");
    EXPECT_TRUE(w.Active(kOpen + "/Ready"));
    const int paid = Spin(w);
    EXPECT_GE(paid, 50);
    EXPECT_LE(paid, 1000);
    EXPECT_EQ(paid, LoadSpinPrizes()[timer::instance->lastPrize].coins);
    EXPECT_FALSE(w.h.prefs().HasUnsavedChanges()) << "a crash while it turns keeps the spin";
    EXPECT_EQ(w.h.prefs().GetString("NextSpinTime"),
              engine::Device::FormatLocalTime(timer::instance->nextSpinTime));

    // The wheel turns, lands on the prize drawn and says what it paid.
    EXPECT_FALSE(
        w.h.Find(kWheel + "/SpinButton")->GetComponent<engine::ui::Button>()->interactable);
    w.Wait(8.0f);
    const std::string landed = kWheel + "/Prize" + std::to_string(timer::instance->lastPrize + 1);
    EXPECT_TRUE(w.Active(landed + "/Light"));
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"),
              "YOU HAVE BEEN REWARDED " + std::to_string(paid) + " COINS");
    w.ClosePopUp();
    timer::instance->OnSpinButtonClicked();
    EXPECT_EQ(w.Pref("Coins"), paid) << "no second spin in the cooldown";

    EnterAt(w, kNoon + kCooldown - 60);  // a restart a minute before the end
    EXPECT_EQ(w.h.Text(kOpen + "/Countdown").substr(0, 4), "00:0");
    EXPECT_FALSE(w.Active(kOpen + "/Ready"));
    timer::instance->OnSpinButtonClicked();
    EXPECT_EQ(w.Pref("Coins"), paid);
    EnterAt(w, kNoon + kCooldown + 5);
    EXPECT_GT(Spin(w), 0) << "a cooldown that ended while closed";
}

TEST(SpinTimer, AClockMovedBackWaitsOneCooldownAtMost) {
    MenuWorld w;
    EnterAt(w, kNoon);
    Spin(w);
    w.h.SetClock(kNoon - 2 * 24 * 3600);
    w.Wait(0.1f);
    EXPECT_LE(w.h.Text(kOpen + "/Countdown"), "06:00:00") << "moved while the menu is open";
    EnterAt(w, kNoon - 2 * 24 * 3600);
    EXPECT_EQ(w.h.Text(kOpen + "/Countdown").substr(0, 2), "05") << "never more than six hours";
    const int coins = w.Pref("Coins");
    EnterAt(w, kNoon - 2 * 24 * 3600 + kCooldown + 10);
    EXPECT_GT(Spin(w), 0);
    EXPECT_GT(w.Pref("Coins"), coins);
}

TEST(SpinTimer, APrizeTableThatDoesNotLoadGivesTheBuiltInOne) {
    test::TempDir dir;
    const auto file = dir / "spin.json";
    for (const char* text : {"{", R"({"prizes": [{"coins": 50}]})",
                             R"({"prizes": [{"coins": 99999, "weight": 1}]})"}) {
        std::ofstream(file) << text;
        const auto prizes = LoadSpinPrizes(file);
        ASSERT_EQ(prizes.size(), 8u) << text;
        EXPECT_EQ(prizes.front().coins, 50);
        EXPECT_EQ(prizes.back().coins, 1000);
    }
    // Drawn by weight: a table with one weighted prize always gives it.
    std::vector<SpinPrize> one(8, SpinPrize{10, 0});
    one[5] = {500, 1};
    engine::Random random(7);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(DrawSpinPrize(one, random), 5);
}
