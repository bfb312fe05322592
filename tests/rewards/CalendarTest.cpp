// The daily calendar: its waiting period on whole UTC hours, the countdown, claims and doubles
// that pay once per day across restarts and clock changes, the seventh day's prize, the
// pop-up's hand-over, and damaged saved values.
#include <gtest/gtest.h>

#include "menu/MenuWorld.h"
#include "rewards/DAILYREWARDSCRIPT.h"
#include "rewards/RewardClock.h"
#include "rewards/Rewards.h"

using namespace menu_test;
using rewards::TimeFrame;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kAt2330 = 1797809400;  // 2026-12-20 23:30 UTC

// Shared by the tests that need the calendar to open by itself and an advertisement to be there
// for the double.
const MenuWorldOptions kCalendarOn{.rewardedFill = true, .calendarOpens = true};
const std::string kPanel = kCanvas + "DailyReward/DailyRewardPanel";
const std::string kBox = kPanel + "/Box";
const std::string kButton = kMenuPanel + "/DailyReward";

// Day indexes start at zero, as RewardDay does, while the scene's tiles start at Day1.
std::string Tile(int dayIndex, const std::string& child) {
    return kBox + "/Days/Day" + std::to_string(dayIndex + 1) + "/" + child;
}

// The menu at a time, with the saved keys; the calendar opens by itself when a day is ready.
void EnterAt(MenuWorld& w, std::int64_t now, const std::map<std::string, int>& keys = {}) {
    // The clock is set before the menu loads, because the menu's start decides from it whether a
    // day is due. The second of waiting lets the calendar finish opening before a test presses
    // anything.
    w.h.SetClock(now);
    w.Enter(keys);
    w.Wait(1.0f);
}

// Needs an open calendar with a day ready. Afterwards the day is paid, the pop-up is shut and the
// menu is on its way back.
void ClaimAndClose(MenuWorld& w) {
    w.Press(kBox + "/Claim");
    w.Wait(0.2f);
    w.ClosePopUp();
}

}  // namespace

TEST(CalendarRules, TheWaitingPeriodEndsOnAWholeUtcHour) {
    // For hours the claim is taken back to the start of its hour: a claim at 23:30 counts as
    // 23:00, so 24 hours end at 23:00 the next day, and one at 10:59 ends at 10:00. Reaching that
    // hour is enough. Minutes and seconds must be exceeded instead: from 100, a wait of 30 seconds
    // is still running at 130 and over at 131.
    struct Case {
        std::int64_t last, now;
        TimeFrame frame;
        int time;
        bool passed;
    } cases[] = {
        {kAt2330, kAt2330 + kDay - 31 * 60, TimeFrame::Hours, 24, false},       // 22:59 next day
        {kAt2330, kAt2330 + kDay - 30 * 60, TimeFrame::Hours, 24, true},        // 23:00 next day
        {1797764340, 1797764340 + kDay - 59 * 60, TimeFrame::Hours, 24, true},  // 10:59 -> 10:00
        {1797764340, 1797764340 + kDay - 60 * 60, TimeFrame::Hours, 24, false},
        {600, 600 + 5 * 60, TimeFrame::Minutes, 5, false},
        {600, 600 + 6 * 60, TimeFrame::Minutes, 5, true},
        {100, 130, TimeFrame::Seconds, 30, false},
        {100, 131, TimeFrame::Seconds, 30, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rewards::WaitingPeriodPassed(c.last, c.now, c.frame, c.time), c.passed)
            << c.last << " -> " << c.now;
}

TEST(CalendarRules, CountdownTextAndSavedTimesReadSafely) {
    // Zero and negative waits both read as zeros, so a countdown that has run out can't show a
    // minus sign. Hours don't wrap at 24: 26 hours and 61 seconds read "26:01:01".
    EXPECT_EQ(rewards::CountdownText(0), "00:00:00");
    EXPECT_EQ(rewards::CountdownText(-50), "00:00:00");
    EXPECT_EQ(rewards::CountdownText(kDay - 1), "23:59:59");
    EXPECT_EQ(rewards::CountdownText(26 * kHour + 61), "26:01:01") << "a long wait shows it all";
    EXPECT_EQ(rewards::ReadUnixSeconds("1797809400"), kAt2330);
    // A text must be a plausible time as a whole. "17978x" may not be read as 17978, and neither a
    // date text, a negative number nor a fourteen-digit one is accepted.
    for (const char* bad : {"", "12/20/2026 11:30:00 PM", "-5", "17978x", "99999999999999"})
        EXPECT_FALSE(rewards::ReadUnixSeconds(bad)) << bad;
}

TEST(Calendar, FirstStartOpensOnDayOneAndAClaimPaysOnceAndRestartsTheCountdown) {
    MenuWorld w(kCalendarOn);
    EnterAt(w, kAt2330, {{"Coins", 100}});
    EXPECT_TRUE(w.Active(kPanel));
    EXPECT_TRUE(w.Active(Tile(0, "Ready")));
    EXPECT_TRUE(w.Active(kButton + "/Ready")) << "the menu's marker";
    EXPECT_EQ(w.h.Text(kBox + "/Countdown"), "00:00:00");
    EXPECT_EQ(w.HalfShown(), "");

    w.Press(kBox + "/Claim");
    // The first day pays 250 on top of the 100 saved before the menu loaded.
    EXPECT_EQ(w.Pref("Coins"), 350);
    EXPECT_EQ(w.h.Text(kPopUp + "/Box/Message"), "YOU HAVE BEEN REWARDED 250 COINS");
    EXPECT_EQ(w.Pref("RewardDay"), 1);
    // Compared with the device clock and not with kAt2330, since the waits before the press have
    // already moved the time on.
    EXPECT_EQ(w.h.prefs().GetString("LastClaim"),
              std::to_string(w.h.engine().device.UnixSeconds()));
    EXPECT_FALSE(w.h.prefs().HasUnsavedChanges()) << "a crash now must keep the claim";
    w.Wait(1.0f);
    // The countdown runs a full 24 hours from the claim itself, while the waiting period works
    // from the hour of the claim. The day can therefore be offered at a menu start up to an hour
    // before this text would reach zero.
    EXPECT_EQ(w.h.Text(kBox + "/Countdown"), "23:59:59");
    EXPECT_EQ(w.h.Text(kButton + "/Countdown"), "23:59:59");
    EXPECT_FALSE(w.Active(kButton + "/Ready"));
    EXPECT_TRUE(w.h.Find(Tile(0, "Claimed"))->activeSelf());

    // The pop-up's close hands back to the calendar once: the menu comes back whole.
    EXPECT_EQ(w.h.prefs().GetString("CurrentPanelName"), "MainMenu");
    // CurrentPanelName carries the hand-over: it holds "MainMenu" while the pop-up is up and is
    // emptied once the close has used it, so a later close can't bring the menu back a second
    // time.
    w.ClosePopUp();
    w.Wait(1.0f);
    EXPECT_FALSE(w.Active(kPanel));
    EXPECT_TRUE(w.Active(kMenuPanel + "/Play"));
    EXPECT_EQ(w.h.prefs().GetString("CurrentPanelName"), "");
    EXPECT_EQ(w.HalfShown(), "");

    // A second claim, by the button or through the double's grant, pays nothing.
    w.h.Find(kPanel)->SetActive(true);
    w.Wait(0.5f);
    EXPECT_FALSE(w.Active(kBox + "/Claim"));
    // Both calls go past the hidden button, so the refusal has to sit in the methods and not just
    // in what the panel shows.
    DAILYREWARDSCRIPT::i->ClaimReward();
    DAILYREWARDSCRIPT::i->DoubleReward();
    EXPECT_EQ(w.Pref("Coins"), 350);
    EXPECT_EQ(w.Pref("RewardDay"), 1);
}

// A claim pressed while the calendar is still opening: its opening must not hide the menu the
// pop-up's close has just brought back.
TEST(Calendar, AClaimWhileTheCalendarOpensLeavesTheMenuWhole) {
    // EnterAt is not used here because its one-second wait would let the calendar finish opening.
    // After 0.3 s the Claim button is already there but the opening is still under way.
    MenuWorld w(kCalendarOn);
    w.h.SetClock(kAt2330);
    w.h.LoadScene("MainMenu");
    w.Wait(0.3f);
    ASSERT_TRUE(w.Active(kBox + "/Claim"));
    ClaimAndClose(w);
    // Leaves time for whatever remains of the opening to run out before the menu is checked.
    w.Wait(2.0f);
    EXPECT_EQ(w.HalfShown(), "");
    EXPECT_EQ(w.h.Press(kMenuPanel + "/Play"), "") << "the main panel answers again";
}

// The menu left open over the end of the countdown: the marker and DAILY offer the next day
// without going through another screen first.
TEST(Calendar, ADayThatComesDueWhileTheMenuIsOpenCanBeClaimedThere) {
    MenuWorld w(kCalendarOn);
    EnterAt(w, kAt2330, {{"Coins", 0}});
    ClaimAndClose(w);
    w.Wait(2.0f);
    // The clock passes the end of the wait with no scene load, so the marker has to come from the
    // running menu and not from its start.
    w.h.SetClock(kAt2330 + kDay + 60);
    w.Wait(0.5f);
    EXPECT_EQ(w.h.Text(kButton + "/Countdown"), "00:00:00");
    EXPECT_TRUE(w.Active(kButton + "/Ready")) << "the marker follows the countdown";
    w.Press(kButton);
    ASSERT_TRUE(w.WaitFor(kBox + "/Claim", 3.0f)) << "DAILY offers the day that came due";
    w.Wait(1.0f);
    EXPECT_EQ(w.h.Text(kBox + "/Countdown"), "00:00:00");
    // The time moves on nine more minutes between the offer and the claim. Had the next wait been
    // counted from the moment the day came due, the countdown would read about 23:50 and not
    // 23:59:59.
    w.h.SetClock(kAt2330 + kDay + 600);
    ClaimAndClose(w);
    w.Wait(1.0f);
    EXPECT_EQ(w.h.Text(kBox + "/Countdown"), "23:59:59") << "counted from the claim";
    EXPECT_EQ(w.Pref("Coins"), 250 + 500);
    EXPECT_EQ(w.Pref("RewardDay"), 2);
    w.Wait(2.0f);
    EXPECT_EQ(w.HalfShown(), "");
    // The clock is a day on from the first claim, but the second claim has started a new wait, so
    // this call must change nothing.
    DAILYREWARDSCRIPT::i->ClaimReward();
    EXPECT_EQ(w.Pref("RewardDay"), 2) << "and only that day";
}

TEST(Calendar, NextDayFromTheHourOfTheClaimAndAWeekAwayPaysOnlyTheNextDay) {
    MenuWorld w(kCalendarOn);
    EnterAt(w, kAt2330);
    ClaimAndClose(w);
    EnterAt(w, kAt2330 + kDay - 31 * 60);  // 22:59 the next day
    EXPECT_FALSE(w.Active(kPanel));
    EnterAt(w, kAt2330 + kDay - 30 * 60);  // 23:00
    ASSERT_TRUE(w.Active(kPanel));
    ClaimAndClose(w);
    EXPECT_EQ(w.Pref("Coins"), 250 + 500);
    // About eight days after the second claim, still just one day is due. The three claims pay
    // 250, 500 and 750, and RewardDay counts claims, not days gone by.
    EnterAt(w, kAt2330 + 9 * kDay);
    ClaimAndClose(w);
    EXPECT_EQ(w.Pref("Coins"), 250 + 500 + 750) << "the calendar never skips a day";
    EXPECT_EQ(w.Pref("RewardDay"), 3);
}

TEST(Calendar, TheDoublePaysTwiceTheDayThroughTheAdvertisement) {
    // Stops before kLastDay, because the last day offers no double.
    for (int day = 0; day < DAILYREWARDSCRIPT::kLastDay; ++day) {
        MenuWorld w(kCalendarOn);
        EnterAt(w, kAt2330, {{"RewardDay", day}, {"Coins", 0}});
        w.Press(kBox + "/Double");
        ASSERT_TRUE(w.WatchRewarded()) << "day " << day;
        // Coins start at 0, so this is the whole payment, claim and double together: 2 * 250 = 500
        // on the first day. RewardDay still moves by one, not two.
        EXPECT_EQ(w.Pref("Coins"), 2 * DAILYREWARDSCRIPT::ClaimAmount(day)) << "day " << day;
        EXPECT_EQ(w.Pref("RewardDay"), day + 1);
    }
}

TEST(Calendar, TheSeventhDayOpensFrostOrPaysCoinsWhenFrostIsOwned) {
    for (bool owned : {false, true}) {
        MenuWorld w(kCalendarOn);
        // RewardDay 6 is the seventh tile. Without Frost the claim opens lion3 and pays no coins;
        // with it the claim pays 1750 instead. The chosen lion becomes 3 in both cases.
        EnterAt(w, kAt2330, {{"RewardDay", 6}, {"Coins", 0}, {"lion3", owned ? 1001 : 0}});
        EXPECT_EQ(w.h.Text(Tile(6, "Amount")), owned ? "1750" : "FROST");
        EXPECT_FALSE(w.Active(kBox + "/Double")) << "no double on the last day";
        w.Press(kBox + "/Claim");
        EXPECT_EQ(w.Pref("lion3"), 1001);
        EXPECT_EQ(w.Pref("lion"), 3);
        EXPECT_EQ(w.Pref("Coins"), owned ? 1750 : 0);
        // 7 lies past the last tile and is the finished state. From here nothing is offered,
        // however much time passes.
        EXPECT_EQ(w.Pref("RewardDay"), 7);
        w.ClosePopUp();
        // Never again: a week later the calendar stays shut and every tile shows claimed.
        EnterAt(w, kAt2330 + 7 * kDay);
        EXPECT_FALSE(w.Active(kPanel));
        for (int k = 0; k < 7; ++k) EXPECT_TRUE(w.h.Find(Tile(k, "Claimed"))->activeSelf()) << k;
        DAILYREWARDSCRIPT::i->ClaimReward();
        EXPECT_EQ(w.Pref("RewardDay"), 7) << "never moves back";
        EXPECT_EQ(w.Pref("Coins"), owned ? 1750 : 0);
    }
}

TEST(Calendar, AClockMovedBackNeverPaysAgainAndLocksForOnePeriodAtMost) {
    MenuWorld w(kCalendarOn);
    EnterAt(w, kAt2330);
    ClaimAndClose(w);
    // The saved claim now lies three days in the future. Taken as it stands, the wait would be
    // three days plus one period, 96 hours.
    const std::int64_t back = kAt2330 - 3 * kDay;
    w.h.SetClock(back);
    w.Wait(0.1f);
    // Comparing the texts works because both have two digits in each part, so alphabetical order
    // is also time order.
    EXPECT_LE(w.h.Text(kButton + "/Countdown"), "24:00:00") << "moved while it is open";
    EnterAt(w, back);
    EXPECT_FALSE(w.Active(kPanel));
    EXPECT_EQ(w.Pref("RewardDay"), 1);
    EXPECT_EQ(w.h.Text(kButton + "/Countdown").substr(0, 2), "23") << "no 96-hour countdown";
    // A day and an hour after the moved time is still almost two days before the first claim, so
    // an offer here shows that the wait was counted again from the new time.
    EnterAt(w, back + kDay + kHour);
    ASSERT_TRUE(w.Active(kPanel)) << "one period from the new time";
    ClaimAndClose(w);
    EXPECT_EQ(w.Pref("Coins"), 250 + 500);
    EXPECT_EQ(w.Pref("RewardDay"), 2);
}

TEST(Calendar, ARestartBetweenClaimAndDoubleGrantsNoDouble) {
    MenuWorld w(kCalendarOn);
    EnterAt(w, kAt2330, {{"Coins", 0}});
    ClaimAndClose(w);
    EnterAt(w, kAt2330 + 60);
    // The double belongs to a claim made in the same run. After the restart there is none, and one
    // minute on no new day is due either, so the coins stay at the single 250.
    DAILYREWARDSCRIPT::i->DoubleReward();
    EXPECT_EQ(w.Pref("Coins"), 250);
    EXPECT_EQ(w.Pref("RewardDay"), 1);
}

TEST(Calendar, DamagedSavedValuesCountAsAbsentOrAreHeldInRange) {
    // An unreadable LastClaim counts as no claim, so the day is offered at once. A RewardDay
    // outside 0 to 7 is moved to the nearer end: -4 becomes 0, and 12 becomes 7, which is the
    // finished calendar and offers nothing.
    struct Case {
        const char* lastClaim;
        int rewardDay;
        bool offered;
        int dayAfter;
    } cases[] = {
        {"garbage", 2, true, 2},
        {"12/20/2026 11:30:00 PM", 0, true, 0},  // an older build's culture text
        {nullptr, -4, true, 0},
        {nullptr, 12, false, 7},
    };
    for (const Case& c : cases) {
        MenuWorld w(kCalendarOn);
        if (c.lastClaim) w.h.prefs().SetString("LastClaim", c.lastClaim);
        w.h.prefs().SetString("NextRewardTime", "not a date");
        EnterAt(w, kAt2330, {{"RewardDay", c.rewardDay}});
        EXPECT_EQ(w.Active(kPanel), c.offered) << c.rewardDay;
        // No claim has been made yet, so this reads what loading the menu left in the store: the
        // corrected day is written back.
        EXPECT_EQ(w.Pref("RewardDay"), c.dayAfter);
        EXPECT_EQ(w.h.Text(kBox + "/Countdown"), "00:00:00");
    }
}

TEST(Calendar, TheFirstCloseIsFreeAndLaterOnesWaitForTheInterstitial) {
    MenuWorld w(kCalendarOn);
    EnterAt(w, kAt2330);
    // This closes the reward pop-up and not the calendar by its own Close button, so the free
    // first close is still unused when the loop starts.
    ClaimAndClose(w);
    for (int close = 0; close < 2; ++close) {
        w.Press(kButton);
        w.Wait(1.5f);
        ASSERT_TRUE(w.Active(kPanel));
        w.Press(kBox + "/Close");
        EXPECT_EQ(w.Active("AdsInappManager/LenghtyLoadingPanel"), close == 1);
        // The limit has to cover the second round, where the calendar stays open until the
        // interstitial has been dealt with.
        ASSERT_TRUE(w.h.StepUntil([&] { return !w.Active(kPanel); }, 16.0f)) << close;
        w.Wait(1.0f);
        EXPECT_TRUE(w.Active(kMenuPanel + "/Play"));
        // The first close sets the flag and later ones leave it at 1, which is how the second
        // round knows it is no longer free.
        EXPECT_EQ(w.Pref("RewardFirstTime"), 1);
    }
}

namespace {

// A scene with the second calendar alone, on the saved keys given.
Rewards& SecondCalendar(testing_support::WorldHarness& h) {
    h.RegisterScene("RewardsOnly", [](engine::World& world) {
        auto* rewards = world.CreateObject("Rewards")->AddComponent<Rewards>();
        rewards->DailyRewardsCoins = {100, 200, 300, 400, 500, 600, 700};
    });
    // Loading the scene again on each call makes the component start afresh from the saved keys,
    // as a new visit would. Take the returned reference anew after every call.
    h.LoadScene("RewardsOnly");
    h.StepFrames(2);
    return *Rewards::i.Get();
}

}  // namespace

TEST(SecondCalendar, ARepeatedDoubledLastDayPaysTwiceItsAmountEveryTime) {
    testing_support::WorldHarness h;
    h.SetClock(kAt2330);
    h.prefs().SetInt("RewardDay", 6);
    for (int visit = 0; visit < 3; ++visit) {
        // Cleared on each visit so that the 1400 below, twice the last amount of 700, is that
        // visit's payment alone.
        h.prefs().SetInt("Coins", 0);
        Rewards& rewards = SecondCalendar(h);
        ASSERT_TRUE(rewards.isRewardAvailable) << visit;
        rewards.GetDailyDoubleReward();
        EXPECT_EQ(h.prefs().GetInt("Coins"), 1400) << "visit " << visit;
        // Unlike the first calendar, which moves on to 7 and shuts, this one stays on its last day
        // and pays it again after each waiting period.
        EXPECT_EQ(h.prefs().GetInt("RewardDay"), 6) << "the last day repeats";
        EXPECT_EQ(h.prefs().GetInt("day6"), 1);
        rewards.ClaimReward();
        EXPECT_EQ(h.prefs().GetInt("Coins"), 1400) << "once per waiting period";
        // Moves to one, two and then three days after the start, so the next visit finds its
        // waiting period over.
        h.SetClock(kAt2330 + (visit + 1) * kDay);
    }
    // Counts the owned ones among lion1 to lion4. The test asks for at least one and leaves open
    // which it is.
    int lions = 0;
    for (int lion = 1; lion < 5; ++lion)
        lions += h.prefs().GetInt(engine::IndexedKey("lion", lion)) == 1001;
    EXPECT_GE(lions, 1) << "the last day opens a lion";
}
