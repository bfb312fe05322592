/*
 * Runs a reward calendar whose state lives in the saved keys. Start reads the day, then
 * CheckReward weighs the last claim against the clock, sets isRewardAvailable and refreshes
 * buttons and tiles. Both claim operations end in Claim, which does nothing unless that flag is
 * set. The panel operations only show or hide the panel and don't check the reward again.
 */
#include "rewards/Rewards.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Tween.h"
#include "rewards/RewardSteps.h"
#include "services/LongLivedServices.h"
#include "ui/PopUpScript.h"

void Rewards::Awake() {
    // The first instance keeps the reference. A later one leaves it alone, and OnDestroy clears it
    // only for the instance it points to.
    if (!i) i = this;
}

void Rewards::OnDestroy() {
    if (i.Get() == this) i = nullptr;
}

void Rewards::Start() {
    day = std::clamp(engine::prefs().GetInt("RewardDay"), 0, kLastDay);
    // The bar counts from 1: day 0 shows 1 and day 6 shows 7.
    if (auto* bar = statusbar.Get()) bar->SetValueWithoutNotify(static_cast<float>(day + 1));
    // The saved "day"N flags only tell which days were doubled; they never change an amount,
    // so a repeated last day pays the same each time.
    if (auto* label = DoubleRewardText.Get()) label->SetText(std::to_string(Amount(day, true)));
    // Must follow the reading of day, since GetDisplay compares each tile with it.
    CheckReward();
}

int Rewards::Amount(int dayIndex, bool doubled) const {
    if (dayIndex < 0 || dayIndex >= static_cast<int>(DailyRewardsCoins.size())) return 0;
    // A negative entry in the list pays nothing rather than taking coins away.
    const int amount = std::max(DailyRewardsCoins[dayIndex], 0);
    return doubled ? engine::AddSaturating(amount, amount) : amount;
}

std::optional<std::int64_t> Rewards::LastClaim() const {
    const engine::SavedState& prefs = engine::prefs();
    if (!prefs.HasKey("LastClaim")) return std::nullopt;
    // An unreadable time stays nullopt, which CheckReward treats like a first visit: the reward is
    // available.
    std::optional<std::int64_t> last = rewards::ReadUnixSeconds(prefs.GetString("LastClaim"));
    if (!last) engine::LogWarn("Rewards: saved \"LastClaim\" is no time; taken as no claim");
    // A claim ahead of the clock counts as made now.
    if (last) last = std::min(*last, engine::device().UnixSeconds());
    return last;
}

void Rewards::CheckReward() {
    const std::optional<std::int64_t> last = LastClaim();
    // With the default 24 Hours, a claim at 10:59 UTC opens the next reward at 10:00 UTC the
    // following day, because only the hour numbers are compared.
    isRewardAvailable = !last || rewards::WaitingPeriodPassed(*last, engine::device().UnixSeconds(),
                                                              selectTimeFrame, time);
    ShowButtons(isRewardAvailable);
    GetDisplay();
}

void Rewards::ShowButtons(bool shown) {
    engine::SetActive(DoubleRewardBtn, shown);
    engine::SetActive(claimButton, shown);
}

// Marks the current tile for the Interactible and EnableObject types; Sprite and Color change
// nothing here. While no reward is available no tile counts as current, so the day's own tile is
// switched off too.
void Rewards::GetDisplay() {
    for (size_t k = 0; k < rewardButtons.size(); ++k) {
        engine::GameObject* tile = rewardButtons[k].Get();
        if (!tile) continue;
        const bool current = static_cast<int>(k) == day && isRewardAvailable;
        if (selectIndicatorType == IndicatorType::Interactible) {
            if (auto* button = tile->GetComponent<engine::ui::Button>())
                button->interactable = current;
        } else if (selectIndicatorType == IndicatorType::EnableObject) {
            if (auto* shine = tile->GetComponent<engine::ui::Shine>()) shine->shining = current;
            // Only the tween whose id is the day's number as text restarts, such as "3" on day 3;
            // other tweens on the tile are left alone.
            if (current)
                for (auto* tween : tile->GetComponents<engine::ui::Tween>())
                    if (tween->id == std::to_string(day)) tween->Restart();
        }
    }
    if (selectIndicatorType != IndicatorType::EnableObject) return;
    // The saved day is the count of days already collected: 3 shows marks 0, 1 and 2. Claim writes
    // at most 6, so the seventh mark appears only if the key already holds 7 or more.
    const int claimed = std::clamp(engine::prefs().GetInt("RewardDay"), 0, kDays);
    for (int k = 0; k < claimed && k < static_cast<int>(collectedObjects.size()); ++k)
        engine::SetActive(collectedObjects[k], true);
}

void Rewards::ClaimReward() {
    Claim(false);
}

void Rewards::GetDailyDoubleReward() {
    Claim(true);
}

// Coins, day and claim time are all set before the one Save here, so they are written out
// together. The flag drops as well, so a second press of either button stops at the check above
// the payment.
void Rewards::Claim(bool doubled) {
    if (!isRewardAvailable) {
        engine::LogInfo("Rewards: no reward to claim now");
        return;
    }
    engine::SavedState& prefs = engine::prefs();
    if (doubled) prefs.SetInt(engine::IndexedKey("day", day), 1);
    const int amount = Amount(day, doubled);
    rewards::AddCoins(amount);
    std::string message = "YOU'VE EARNED  " + std::to_string(amount);
    message += doubled ? " DOUBLE COINS" : " COINS";
    if (day == kLastDay) message += UnlockPrizeLion();
    message += ".";
    isRewardAvailable = false;
    ShowButtons(false);
    engine::SetActive(dailyRewardPanel, false);
    // Stays at 6 once reached, which is what makes the last day repeat.
    prefs.SetInt("RewardDay", std::min(day + 1, kLastDay));
    prefs.SetString("LastClaim", std::to_string(engine::device().UnixSeconds()));
    prefs.Save();
    if (auto* popUps = PopUpScript::instance.Get())
        popUps->ShowPopup(message, "CONGRATULATIONS.", true, false);
}

std::string Rewards::UnlockPrizeLion() {
    // The upper bound is exclusive, giving 0 to 4. The draw doesn't look at what is owned; drawing
    // an owned lion writes the same value again.
    const int lion = engine::rng().Range(0, kPrizeLions);
    engine::prefs().SetInt(engine::IndexedKey("lion", lion), rewards::kOwned);
    return " AND UNLOCKED A LION";
}

void Rewards::ShowRewardPanel() {
    engine::SetActive(dailyRewardPanel, true);
    long_lived::LogEventInGame("MainMenu", "ButtonClick", "ShowRewardPanel");
}

void Rewards::ClosePanel() {
    engine::SetActive(dailyRewardPanel, false);
}

SAVANNA_REGISTER(Rewards) {
    r.Instance([] { return Rewards::i.Get(); })
        .SAVANNA_OP(ClaimReward)
        .SAVANNA_OP(GetDailyDoubleReward)
        .SAVANNA_OP(ShowRewardPanel)
        .SAVANNA_OP(ClosePanel)
        .SAVANNA_OP(CheckReward);
}
