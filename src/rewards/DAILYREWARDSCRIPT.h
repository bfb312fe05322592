#pragma once
// The seven-day reward calendar over the main menu. Each time the waiting period has passed
// since the last claim, the next day can be claimed for coins or doubled through a rewarded
// advertisement; the calendar never skips a day and moves on by one day per claim. The panel
// opens by itself when a reward is ready, counts down to the next one (on the panel and under
// the menu's button) and marks the days claimed. The seventh day unlocks Frost, or pays coins
// when Frost is owned already.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardClock.h"
#include "services/RewardDispatch.h"

class DAILYREWARDSCRIPT : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TimeFrame = rewards::TimeFrame;
    // How tiles show their state; Interactible has no effect in this calendar.
    enum class IndicatorType { Sprite = 0, Color = 1, Interactible = 2, EnableObject = 3 };

    static inline engine::Ref<DAILYREWARDSCRIPT> i;

    static constexpr int kDays = 7;
    static constexpr int kLastDay = kDays - 1;
    static constexpr int kSeventhDayLion = 3;      // Frost
    static constexpr int kSeventhDayCoins = 1750;  // when Frost is owned already
    // Children of a tile (EnableObject): the "later" shade, the ready highlight, the claimed
    // mark.
    static constexpr size_t kTileShade = 3;
    static constexpr size_t kTileHighlight = 4;
    static constexpr size_t kTileClaimed = 5;

    std::vector<ObjectRef> collectedObjects;                    // one claimed-day marker per day
    std::vector<engine::Ref<engine::ui::Image>> rewardButtons;  // the tiles, days 0-6
    std::string activeSprite, claimedSprite, lockedSprite, nextToBeUnlockedSprite;
    glm::vec4 activeColor{1.0f}, claimedColor{1.0f}, lockedColor{1.0f}, nextToBeUnlockedColor{1.0f};
    ObjectRef claimButton, twoxbtn;
    ObjectRef dailyRewardPanel;
    ObjectRef REWARDReadyImage;  // the menu's marker that a reward is waiting
    TimeFrame selectTimeFrame = TimeFrame::Hours;
    IndicatorType selectIndicatorType = IndicatorType::EnableObject;
    int time = 24;  // the waiting period, in selectTimeFrame units
    int day = 0;    // the day to claim next, 0-7 (copy of "RewardDay" at scene start)
    bool isRewardAvailable = false;
    bool autoOpenIfAvailable = true;
    engine::Ref<engine::ui::Text> timerText, menutimertext;
    std::int64_t nextRewardTime = 0;  // Unix seconds
    bool canClaimReward = false;
    // The seventh tile shows what it gives today: Frost's picture and name, or the coins.
    engine::Ref<engine::ui::Image> seventhDayPicture;
    engine::Ref<engine::ui::Text> seventhDayLabel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClaimReward();
    void WatchAdToGetDoubleReward();
    void ShowAdBeforeDouble();
    // The grant of "daily_reward_double".
    void DoubleReward();
    void ShowRewardPanel();
    void ClosePanel();
    void CloseRewardFromPopUp();
    static void ShowDailyRewardPanel();
    static void HideDailyRewardPanel();
    void ActivateReward();

    void CheckReward();
    void GetDisplay();
    void OnRewardButtonClicked();
    void UpdateTimerDisplay();

    // What a day pays: the claim and the double (days 0-5; the seventh day has its prize).
    static int ClaimAmount(int dayIndex);
    static int DoubleAmount(int dayIndex);
    // The seventh day's prize as it stands now: Frost while locked.
    static bool SeventhDayGivesLion();

  private:
    void Pay(bool doubled);
    void GiveSeventhDayPrize();
    void Advance();
    void AfterClaim();
    void ShowSeventhDayPrize();
    std::optional<std::int64_t> LastClaim();
    bool DayCameDue();
    void HoldCountdown(std::int64_t now);
    void DrawSprites();
    void DrawColors();
    void DrawObjects();
    int SavedDay() const;
    engine::ui::Image* Tile(int index) const;
    std::int64_t Now() const;

    engine::Sequence OpenSequence(int tile);
    engine::Sequence ShowPanelAfterMenu();
    engine::Sequence CloseAfterInterstitial();
    engine::Sequence CloseSequence();

    bool claimedThisVisit_ = false;  // the panel closed itself after a claim
    bool closing_ = false;           // a close is under way (the interstitial's wait)
    services::RewardGrants rewardGrants_;
};
