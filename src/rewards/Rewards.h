#pragma once
// A second build of the seven-day calendar on the same saved keys ("RewardDay", "LastClaim"):
// amounts from its own list, a progress bar instead of a countdown, and a last day that
// repeats after every waiting period with a lion for a prize. No scene places it beside the
// menu's calendar: two calendars on one set of keys would pay one day twice.
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/RewardClock.h"

class Rewards : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TimeFrame = rewards::TimeFrame;
    enum class IndicatorType { Sprite = 0, Color = 1, Interactible = 2, EnableObject = 3 };

    static inline engine::Ref<Rewards> i;

    static constexpr int kDays = 7;
    static constexpr int kLastDay = kDays - 1;
    static constexpr int kPrizeLions = 5;  // the last day opens one of lions 0-4

    std::vector<int> DailyRewardsCoins;    // one per day
    std::vector<ObjectRef> rewardButtons;  // the tiles: a Button, a Shine, tweens by day index
    std::vector<ObjectRef> collectedObjects;
    ObjectRef claimButton, DoubleRewardBtn, dailyRewardPanel;
    engine::Ref<engine::ui::Text> DoubleRewardText;
    engine::Ref<engine::ui::Slider> statusbar;
    TimeFrame selectTimeFrame = TimeFrame::Hours;
    IndicatorType selectIndicatorType = IndicatorType::EnableObject;
    int time = 24;
    int day = 0;
    bool isRewardAvailable = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClaimReward();
    void GetDailyDoubleReward();
    void ShowRewardPanel();
    void ClosePanel();
    void CheckReward();
    void GetDisplay();

    // What day `dayIndex` pays, doubled or not (0 for a day the list lacks).
    int Amount(int dayIndex, bool doubled) const;

  private:
    void Claim(bool doubled);
    std::string UnlockPrizeLion();
    std::optional<std::int64_t> LastClaim() const;
    void ShowButtons(bool shown);
};
