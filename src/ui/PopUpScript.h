#pragma once
// The reward pop-up of the current scene: one panel with a heading, a message and a close
// button, filled by one operation per occasion. Most of them stop game time until the panel
// is closed; two saved flags decide what the close does next. It also plays the banner that
// announces a newly unlocked achievement.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

class PopUpScript : public engine::Component {
  public:
    static inline engine::Ref<PopUpScript> instance;

    engine::Ref<engine::ui::Text> heading;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Text> buttontext;
    engine::Ref<engine::GameObject> popUpPanel;
    engine::Ref<engine::GameObject> achievementUnlocked;  // tweens "movedown" and "moveup"
    // The height the advertisements keep free of the notice (the banner's strip above it, the
    // medium rectangle below it, and the gaps): on a screen too short the notice shrinks. In a
    // taller window it grows with the window's height, up to achievementLargest times its size.
    float achievementClearance = 0.0f;
    float achievementLargest = 1.0f;

    void Awake() override;

    void ClaimReward(int amount);
    void ShowPopup(const std::string& Message, const std::string& Heading, bool OneBtn,
                   bool BtnChunkes);
    void UnlockLions();
    void UnlockedAOneLion();
    void WatchAd_To_Play();
    void WatchAd_To_Unlock();
    void WatchAd_To_TialLion();
    void Reward2x();
    void levelcompleteRewardedBefore();
    void MazeUnlockFreeGamePlay();
    void UnlockFreeGamePlay();
    void NotAdsAvailable();
    void MainGameNotAdsAvailable();

    void BackFromPopUp();
    void NewAchievementUnlocked();

  private:
    void Open(const std::string& headingText, const std::string& messageText, bool stopsTime);
    void OpenByReward(const std::string& headingText, const std::string& messageText);
    void Hide();
    void ContinueAfterClose(int next);
    engine::Sequence HideAfter(float gameSeconds);
    engine::Sequence HideNextFrame();
    engine::Sequence PlayAchievementBanner();
    void FitAchievementBanner();
};
