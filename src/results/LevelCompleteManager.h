#pragma once
// The level-complete screen. At its start it pays the level reward, unlocks the next level of
// the mode that was played and types a tip; the result panel opens once the ad manager has
// had its chance to show an interstitial. The panel offers to double the reward through a
// rewarded advertisement and leads on to the next level, a replay or the menu. Everything it
// knows about the level comes from the saved state.
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "services/RewardDispatch.h"
#include "ui/CaretTypewriter.h"

class LevelCompleteManager : public engine::Component {
  public:
    static constexpr int kLevelReward = 300;
    static constexpr int kLastCareerLevel = game_mode::kLastCareerLevel;
    static constexpr int kLastMazeLevel = game_mode::kLastMazeLevel;

    engine::Ref<engine::ui::Text> TotalCoinstext;
    engine::Ref<engine::ui::Text> RewardCoinstext;
    engine::Ref<engine::GameObject> button2x;
    engine::Ref<engine::GameObject> completepanel;
    std::vector<std::string> RandomText;      // tips; one is typed
    CaretTypewriter typewriter;               // textObject, delays, caret and writer
    engine::Ref<engine::ui::Text> Leveltext;  // the 1-based number of the level won

    void Awake() override;
    void Start() override;

    void DelayLoadingText();
    void StartTyping() { typewriter.StartTyping(*this); }
    engine::Sequence SoundDelay();
    void DelayLvlComp();
    void LevelCompleteAd();
    engine::Sequence LevelCompleteAfterAd();

    void WatchRewarded();
    // The grant of the "CompleteRewarded" advertisement: the second 300 coins, once a visit.
    void WatchRewardedBefore();

    void Next();
    engine::Sequence NextLoading();
    void Replay();
    engine::Sequence ReplayLoading();
    void Home();

  private:
    void PayAndUnlock(int mode);
    void ShowLevelNumber(int mode);
    void ShowTotalCoins();
    void ResetLentLion();
    // Moves the saved selection to the following level of the mode; the scene it plays in.
    const char* AdvanceSelection(int mode);
    // Loads the scene; the panel stays when there is none to load, so the player can go on.
    void Leave(const char* scene);

    bool rewardDoubled_ = false;
    services::RewardGrants rewardGrants_;
};
