#include "rewards/DAILYREWARDSCRIPT.h"

#include <algorithm>
#include <array>

#include "platform/data/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "rewards/RewardSteps.h"
#include "services/LongLivedServices.h"
#include "services/MenuLink.h"
#include "ui/PopUpScript.h"

namespace {

constexpr std::array<int, DAILYREWARDSCRIPT::kLastDay> kClaimCoins{250, 500, 750, 1000, 1250, 1500};
constexpr std::int64_t kCountdownSeconds = 24 * 3600;
constexpr float kOpenSeconds = 1.0f;
constexpr float kMenuHideSeconds = 0.8f;
constexpr float kInterstitialWaitSeconds = 6.0f;
constexpr float kCloseSeconds = 1.0f;

// Where the pop-up's close hands back to after a claim.
constexpr const char* kHandOverPanel = "MainMenu";

void ShowAnimation(const std::string& panel, int number) {
    services::menu_link::PlayUIAnimation(panel, number);
}

void ClaimPopUp(int amount) {
    if (auto* popUps = PopUpScript::instance.Get())
        popUps->ClaimReward(amount);
    else
        engine::LogInfo("calendar: no pop-up to tell of {} coins", amount);
}

bool LionOwned(int lion) {
    return engine::prefs().GetInt(engine::IndexedKey("lion", lion)) == rewards::kOwned;
}

}  // namespace

void DAILYREWARDSCRIPT::Awake() {
    rewardGrants_.Connect(*this, "daily_reward_double", [this](int) { DoubleReward(); });
}

void DAILYREWARDSCRIPT::OnDestroy() {
    if (i.Get() == this) i = nullptr;
}

std::int64_t DAILYREWARDSCRIPT::Now() const {
    return engine::device().UnixSeconds();
}

// "RewardDay" held to 0..7: a damaged value never pays a day twice nor skips to the end.
int DAILYREWARDSCRIPT::SavedDay() const {
    const int saved = engine::prefs().GetInt("RewardDay");
    const int held = std::clamp(saved, 0, kDays);
    if (held != saved) {
        engine::LogWarn("calendar: saved \"RewardDay\" was {}, outside 0..{}; using {}", saved,
                        kDays, held);
        engine::prefs().SetInt("RewardDay", held);
    }
    return held;
}

void DAILYREWARDSCRIPT::Start() {
    if (!i) i = this;
    // A hand-over left by a run that ended with the pop-up open belongs to no pop-up now.
    if (engine::prefs().HasKey("CurrentPanelName"))
        engine::prefs().SetString("CurrentPanelName", "");
    day = SavedDay();
    for (int k = 0; k < day && k < static_cast<int>(collectedObjects.size()); ++k)
        engine::SetActive(collectedObjects[k], true);
    CheckReward();
    const std::int64_t now = Now();
    nextRewardTime = rewards::ReadLocalTime("NextRewardTime").value_or(now);
    HoldCountdown(now);
    canClaimReward = nextRewardTime - now <= 0;
    UpdateTimerDisplay();
    ShowSeventhDayPrize();
}

void DAILYREWARDSCRIPT::Update() {
    if (canClaimReward) return;
    UpdateTimerDisplay();
    // The countdown ran out while the menu stood open: the marker says a day waits.
    if (canClaimReward && DayCameDue()) engine::SetActive(REWARDReadyImage, true);
}

// A day not offered yet whose waiting period has passed since the scene started.
bool DAILYREWARDSCRIPT::DayCameDue() {
    if (isRewardAvailable || SavedDay() >= kDays) return false;
    const std::optional<std::int64_t> last = LastClaim();
    return !last || rewards::WaitingPeriodPassed(*last, Now(), selectTimeFrame, time);
}

// "LastClaim" as Unix seconds; anything else counts as no claim. A claim in the future (the
// clock moved back) is taken as made now, so the calendar waits one period at most.
std::optional<std::int64_t> DAILYREWARDSCRIPT::LastClaim() {
    engine::SavedState& prefs = engine::prefs();
    if (!prefs.HasKey("LastClaim")) return std::nullopt;
    const std::string text = prefs.GetString("LastClaim");
    std::optional<std::int64_t> last = rewards::ReadUnixSeconds(text);
    if (!last) {
        engine::LogWarn("calendar: saved \"LastClaim\" is \"{}\", no time; taken as no claim",
                        engine::QuotedValue(text));
        return std::nullopt;
    }
    const std::int64_t now = Now();
    if (*last > now) {
        engine::LogWarn("calendar: the last claim lies {} s ahead; the clock moved back",
                        *last - now);
        prefs.SetString("LastClaim", std::to_string(now));
        prefs.Save();
        last = now;
    }
    return last;
}

void DAILYREWARDSCRIPT::CheckReward() {
    const std::optional<std::int64_t> last = LastClaim();
    if (last && !rewards::WaitingPeriodPassed(*last, Now(), selectTimeFrame, time)) {
        isRewardAvailable = false;
        GetDisplay();
        return;
    }
    // With every day claimed nothing is offered; the tiles all show claimed.
    isRewardAvailable = day <= kLastDay;
    GetDisplay();
    if (autoOpenIfAvailable && day < kDays) engine::SetActive(dailyRewardPanel, true);
}

void DAILYREWARDSCRIPT::ActivateReward() {
    // The day and the waiting period are read again: a day is never offered twice.
    day = SavedDay();
    CheckReward();
}

// --- Claim and double ---------------------------------------------------------------------

int DAILYREWARDSCRIPT::ClaimAmount(int dayIndex) {
    if (dayIndex < 0 || dayIndex >= kLastDay) return 0;
    return kClaimCoins[dayIndex];
}

int DAILYREWARDSCRIPT::DoubleAmount(int dayIndex) {
    return 2 * ClaimAmount(dayIndex);
}

bool DAILYREWARDSCRIPT::SeventhDayGivesLion() {
    return !LionOwned(kSeventhDayLion);
}

void DAILYREWARDSCRIPT::ClaimReward() {
    rewards::ButtonSound();
    Pay(false);
}

void DAILYREWARDSCRIPT::DoubleReward() {
    Pay(true);
}

void DAILYREWARDSCRIPT::WatchAdToGetDoubleReward() {
    rewards::ButtonSound();
    ShowAdBeforeDouble();
}

void DAILYREWARDSCRIPT::ShowAdBeforeDouble() {
    if (!long_lived::FetchAndCheckRewardedAd("daily_reward_double", 0))
        engine::LogInfo("calendar: no ad manager, so no doubled reward");
}

// One payment per waiting period: a press, a late advertisement or a second controller
// arriving after the day was taken pays nothing.
void DAILYREWARDSCRIPT::Pay(bool doubled) {
    if (!isRewardAvailable || day > kLastDay) {
        engine::LogInfo("calendar: no reward to {} now", doubled ? "double" : "claim");
        return;
    }
    if (day == kLastDay) {
        GiveSeventhDayPrize();
    } else {
        const int amount = doubled ? DoubleAmount(day) : ClaimAmount(day);
        rewards::AddCoins(amount);
        ClaimPopUp(amount);
    }
    Advance();
    AfterClaim();
}

// The seventh day opens Frost while it is locked, else pays its coins; a double (the button is
// hidden that day) gives the same.
void DAILYREWARDSCRIPT::GiveSeventhDayPrize() {
    engine::SavedState& prefs = engine::prefs();
    prefs.SetInt("lion", kSeventhDayLion);
    if (SeventhDayGivesLion()) {
        prefs.SetInt(engine::IndexedKey("lion", kSeventhDayLion), rewards::kOwned);
        if (auto* popUps = PopUpScript::instance.Get()) popUps->UnlockLions();
        services::menu_link::CheckAcheivements();
    } else {
        rewards::AddCoins(kSeventhDayCoins);
        ClaimPopUp(kSeventhDayCoins);
    }
}

// The next day and the claim's time, saved at once: a crash right after a claim neither loses
// it nor pays it again.
void DAILYREWARDSCRIPT::Advance() {
    engine::SavedState& prefs = engine::prefs();
    day = std::min(day + 1, kDays);
    prefs.SetInt("RewardDay", day);
    prefs.SetString("LastClaim", std::to_string(Now()));
    prefs.Save();
}

void DAILYREWARDSCRIPT::AfterClaim() {
    isRewardAvailable = false;
    claimedThisVisit_ = true;
    engine::SetActive(claimButton, false);
    engine::SetActive(twoxbtn, false);
    GetDisplay();
    ShowSeventhDayPrize();
    engine::prefs().Save();
}

// --- Countdown ----------------------------------------------------------------------------

void DAILYREWARDSCRIPT::OnRewardButtonClicked() {
    if (!canClaimReward) return;
    const std::int64_t now = Now();
    nextRewardTime = now + kCountdownSeconds;
    rewards::WriteLocalTime("NextRewardTime", nextRewardTime);
    canClaimReward = nextRewardTime - now <= 0;
    UpdateTimerDisplay();
}

// The clock moved back, before this scene or while it runs: the countdown never reads longer
// than a fresh one.
void DAILYREWARDSCRIPT::HoldCountdown(std::int64_t now) {
    if (nextRewardTime <= now + kCountdownSeconds) return;
    engine::LogWarn("calendar: the countdown ended {} s from now; the clock moved back",
                    nextRewardTime - now);
    nextRewardTime = now + kCountdownSeconds;
    rewards::WriteLocalTime("NextRewardTime", nextRewardTime);
}

void DAILYREWARDSCRIPT::UpdateTimerDisplay() {
    const std::int64_t now = Now();
    HoldCountdown(now);
    const std::int64_t remaining = nextRewardTime - now;
    if (remaining <= 0) canClaimReward = true;
    const std::string text = rewards::CountdownText(remaining);
    if (auto* label = timerText.Get()) label->SetText(text);
    if (auto* label = menutimertext.Get()) label->SetText(text);
}

// --- Redraw -------------------------------------------------------------------------------

engine::ui::Image* DAILYREWARDSCRIPT::Tile(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardButtons.size()) || index >= kDays)
        return nullptr;
    return rewardButtons[index].Get();
}

void DAILYREWARDSCRIPT::GetDisplay() {
    switch (selectIndicatorType) {
        case IndicatorType::Sprite:
            DrawSprites();
            break;
        case IndicatorType::Color:
            DrawColors();
            break;
        case IndicatorType::Interactible:
            break;
        case IndicatorType::EnableObject:
            DrawObjects();
            break;
    }
}

void DAILYREWARDSCRIPT::DrawSprites() {
    for (int k = 0; k < kDays; ++k)
        if (auto* tile = Tile(k)) tile->SetSprite(k < day ? claimedSprite : lockedSprite);
    if (auto* tile = Tile(day))
        tile->SetSprite(isRewardAvailable ? activeSprite : nextToBeUnlockedSprite);
}

void DAILYREWARDSCRIPT::DrawColors() {
    for (int k = 0; k < kDays; ++k)
        if (auto* tile = Tile(k)) tile->color = k < day ? claimedColor : lockedColor;
    if (isRewardAvailable) {
        if (auto* tile = Tile(day)) tile->color = activeColor;
        return;
    }
    if (auto* tile = Tile(day)) tile->color = claimedColor;
    if (auto* tile = Tile(SavedDay())) tile->color = nextToBeUnlockedColor;
}

void DAILYREWARDSCRIPT::DrawObjects() {
    for (const auto& marker : collectedObjects) engine::SetActive(marker, false);
    for (int k = 0; k < kDays; ++k)
        if (auto* tile = Tile(k))
            rewards::SetChildActive(&tile->gameObject(), kTileHighlight, false);
    if (isRewardAvailable) {
        if (auto* tile = Tile(day))
            rewards::SetChildActive(&tile->gameObject(), kTileHighlight, true);
        engine::SetActive(REWARDReadyImage, true);
        StartSequence(OpenSequence(day));
    } else {
        engine::SetActive(REWARDReadyImage, false);
        engine::SetActive(dailyRewardPanel, false);
        // Only a claim hands the pop-up's close over to the calendar.
        if (claimedThisVisit_) engine::prefs().SetString("CurrentPanelName", kHandOverPanel);
    }
    engine::SetActive(claimButton, isRewardAvailable);
    // The seventh day has no double: its prize is the same either way.
    engine::SetActive(twoxbtn, isRewardAvailable && day < kLastDay);
    const int claimed = SavedDay();
    for (int k = 0; k < claimed && k < kDays; ++k) {
        if (k < static_cast<int>(collectedObjects.size()))
            engine::SetActive(collectedObjects[k], true);
        if (auto* tile = Tile(k)) rewards::SetChildActive(&tile->gameObject(), kTileClaimed, true);
        OnRewardButtonClicked();
    }
}

void DAILYREWARDSCRIPT::ShowSeventhDayPrize() {
    const bool lion = SeventhDayGivesLion();
    if (auto* picture = seventhDayPicture.Get()) picture->SetSprite(lion ? "lion_head" : "coin");
    if (auto* label = seventhDayLabel.Get())
        label->SetText(lion ? "FROST" : std::to_string(kSeventhDayCoins));
}

engine::Sequence DAILYREWARDSCRIPT::OpenSequence(int tile) {
    engine::SetActive(dailyRewardPanel, true);
    co_await engine::Wait(kOpenSeconds);
    // A claim or a close pressed while it opened has already handed the menu back.
    if (isRewardAvailable && !closing_) ShowAnimation("menu", 0);
    if (auto* image = Tile(tile)) rewards::SetChildActive(&image->gameObject(), kTileShade, false);
}

// --- Opening and closing ------------------------------------------------------------------

void DAILYREWARDSCRIPT::ShowRewardPanel() {
    rewards::ButtonSound();
    if (DayCameDue()) {
        day = SavedDay();
        isRewardAvailable = true;
        claimedThisVisit_ = false;
        // Drawn as at the scene's start: the countdown restarts at the claim, not here.
        canClaimReward = false;
        GetDisplay();
        UpdateTimerDisplay();
    }
    ShowAnimation("menu", 0);
    StartSequence(ShowPanelAfterMenu());
}

engine::Sequence DAILYREWARDSCRIPT::ShowPanelAfterMenu() {
    co_await engine::Wait(kMenuHideSeconds);
    engine::SetActive(dailyRewardPanel, true);
    ShowAnimation("DailyReward", 1);
}

void DAILYREWARDSCRIPT::ClosePanel() {
    if (closing_) return;
    const bool afterFirst = engine::prefs().GetInt("RewardFirstTime") == 1;
    if (afterFirst) long_lived::RequestInterstitial(false);
    rewards::ButtonSound();
    closing_ = true;
    // Without an ad manager there is no interstitial to wait for: the panel closes at once.
    if (afterFirst && long_lived::HasAdManager())
        StartSequence(CloseAfterInterstitial());
    else
        StartSequence(CloseSequence());
}

engine::Sequence DAILYREWARDSCRIPT::CloseAfterInterstitial() {
    long_lived::ShowLongLoading(true);
    co_await engine::Wait(kInterstitialWaitSeconds);
    const bool asked = long_lived::ShowInterstitialAfterBuffer(this, [this] {
        long_lived::ShowLongLoading(false);
        StartSequence(CloseSequence());
    });
    if (!asked) {
        long_lived::ShowLongLoading(false);
        StartSequence(CloseSequence());
    }
}

engine::Sequence DAILYREWARDSCRIPT::CloseSequence() {
    ShowAnimation("DailyReward", 0);
    co_await engine::Wait(kCloseSeconds);
    engine::SetActive(dailyRewardPanel, false);
    ShowAnimation("menu", 1);
    engine::prefs().SetInt("RewardFirstTime", 1);
    engine::prefs().Save();
    closing_ = false;
}

void DAILYREWARDSCRIPT::CloseRewardFromPopUp() {
    engine::SetActive(dailyRewardPanel, false);
    ShowAnimation("menu", 1);
    // Used once: a later pop-up of the menu closes on its own.
    engine::prefs().SetString("CurrentPanelName", "");
    claimedThisVisit_ = false;
}

void DAILYREWARDSCRIPT::ShowDailyRewardPanel() {
    if (auto* calendar = i.Get()) engine::SetActive(calendar->dailyRewardPanel, true);
}

void DAILYREWARDSCRIPT::HideDailyRewardPanel() {
    if (auto* calendar = i.Get()) engine::SetActive(calendar->dailyRewardPanel, false);
}

SAVANNA_REGISTER(DAILYREWARDSCRIPT) {
    using D = DAILYREWARDSCRIPT;
    r.Instance([] { return D::i.Get(); })
        .SAVANNA_OP(ClaimReward)
        .SAVANNA_OP(WatchAdToGetDoubleReward)
        .SAVANNA_OP(ShowAdBeforeDouble)
        .SAVANNA_OP(DoubleReward)
        .SAVANNA_OP(ShowRewardPanel)
        .SAVANNA_OP(ClosePanel)
        .SAVANNA_OP(CloseRewardFromPopUp)
        .SAVANNA_OP(ActivateReward);
}
