#pragma once
// The main menu: every panel of the "MainMenu" scene and the ways between them. The main
// panel opens the mode panel, the exit question, achievements, rate-us, the settings panel,
// the coin shop and the links; the mode panel leads to the career and maze level grids (with
// their locks and advertisement offers) and the lion roster, which starts play. The choice
// reaches the play scene through the saved state only.
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "services/RewardDispatch.h"

class LionManager;

// A level button's face: its picture (empty: the plain button face) and colour.
struct LevelFace {
    std::string sprite;
    glm::vec4 color{1.0f};
};

// One of the four screen transitions: its look and how long it takes to cover the screen.
struct TransitionLook {
    engine::ui::TransitionProfile profile = engine::ui::TransitionProfile::Fade;
    float duration = 0.5f;
};

class MainMenuManager : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using GroupRef = engine::Ref<engine::ui::TweenGroup>;

    static inline engine::Ref<MainMenuManager> instance;

    static constexpr int kLastCareerLevel = game_mode::kLastCareerLevel;
    static constexpr int kLastMazeLevel = game_mode::kLastMazeLevel;
    static constexpr int kLionCount = 6;

    // Panels.
    ObjectRef MenuPanel, LevelSelectPanel, MazeLevelSelectPanel, ModeSelectPanel, lionSelectPanel,
        NotEnoughCoinsPanel, RateUsPanel, ExitPanel, AcheivementPanel;
    ObjectRef notEnoughCoinContainer;  // carries one tween
    ObjectRef AchievementReadyImage, REWARDReadyImage;
    std::vector<engine::Ref<engine::ui::Text>> AllCoinsTxt;
    ObjectRef bg1;  // the background, with one tween
    std::vector<engine::Ref<engine::ui::Image>> Stars;
    std::string filled, Empty;
    engine::Ref<engine::ui::Tween> StarAnimator;  // the stars' looping attention animation
    ObjectRef rateUsButton, CloseButton;
    std::vector<TransitionLook> transitionsprofile;  // four
    std::vector<engine::Ref<engine::AudioSource>> AllAudioSource;
    GroupRef MenuAnimation, LevelSelectAnimation, ModeAnimation, lionAnimation;
    ObjectRef Rateuspanelanim;  // carries one tween
    GroupRef Achievementanimation, dailyrewardcontainer;
    ObjectRef notenoughcoinspopup;  // carries one tween
    GroupRef Mazelevelcontaineranim;
    ObjectRef dailyRewardPanel;  // the calendar's panel, when the scene has one
    std::string PanelName;       // where the coin shop was opened from

    // Mode and level selection.
    ObjectRef GoTolionselection, Gotolionselectionmaze;
    ObjectRef CareerMode, FreeMode, MazeMode;  // child 2: the lock badge; a Shine each
    // Child 0 is the label; children 1, 2, 3: the unlock, play-once and lock badges; child 4
    // marks a level that cannot be played (career only).
    std::vector<ObjectRef> LevelBtns, MazeLevelBtns;
    LevelFace UnlockSprits, playSprits, lockSprits, Selectsprit, unavailableSprit;
    ObjectRef UnlockModeAlertPopup;
    engine::Ref<engine::ui::Text> UnlockModeAlertText;
    ObjectRef alertpopup;        // carries one tween
    ObjectRef alertWatchButton;  // the alert's advertisement button, for locked modes only
    // Why each career level cannot be played; empty when its level file loads.
    std::vector<std::string> levelUnavailable;

    // The lion carousel: the lions on show (each with its LionManager) and the roster buttons.
    std::vector<ObjectRef> Lions;
    std::vector<ObjectRef> LionsSELECTBTN;
    int lionIndex = 0;
    bool lionOnTrial = false;  // set by the trial advertisement: play with a locked lion once
    ObjectRef SelectBtn, LockImage, BuyBtn, LeftBtn, RightBtn;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Coins and sound.
    void GetAllCoins();
    void AddAmount(int amount);
    void UpdateSceneAudioSource(float SoundNum);

    // Tween groups and transitions.
    void PlayUIAnimation(const std::string& PanelName, int AnimationNumber);
    void StartTransition(int index, float removeAfter, const std::string& sceneToLoad = "");

    // The main panel.
    void Playbtn();
    engine::Sequence Go_MS();
    void Back_Menu();
    engine::Sequence Back_MenuDelay();
    void ExitPanelOpen();
    engine::Sequence ExitPanelAnim();
    void ExitPanelClose();
    void ExitPanelCloseAfterAd();
    void QuitGame();
    void OpenAcheivement();
    engine::Sequence achievementanim();
    void CloseAcheivement();
    void closeAcheivementAfterAd();
    engine::Sequence closeAchievementanim();
    void ShowOpenRateus();
    engine::Sequence oprnrateanim();
    void StarSelected(int i);
    void RateUsFunction();
    void CloseRateUs();
    void RateusAfterAd();
    void MoreGames();
    void PrivacyPolicy();
    void GoToInApp();
    void WatchRewardedGetinto100Coins();
    void LionsSelectionFromWatch();
    void OpenSetting();
    engine::Sequence openSettinganim();
    void CloseSetting();
    // The settings panel, the exit question and the others close through an interstitial:
    // the loading cover for 6 s, then the buffered interstitial, then `afterAd`.
    engine::Sequence AdGatedClose(void (MainMenuManager::*afterAd)());

    // Mode selection.
    void ModeUnlockAll();
    void GotoModeSelect(int ModeSelected);
    void CloseAlertPopup();
    engine::Sequence alertpopupanim();
    void ShowAdForModeUnlocked();
    void ModeFormRewarded();

    // Level selection.
    void LockingCheckLevel();
    void LockingCheckMazelevel();
    void LevelSelection(int selectedLevel);
    void LevelSelectionWithoutSound(int selectedLevel);
    void MazeLevelSelect(int MazeselectedLevel);
    void MazeLevelSelectWithoutSound(int MazeselectedLevel);
    void WatchAdToUnlock(int level);
    void MazeWatchAdToUnlock(int level);
    void WatchAdToPlay(int i);
    void MazeWatchAdToPlay(int i);

    // Between the mode, level and lion panels, and into play.
    engine::Sequence Go_LS(int mode);
    void Gotobusselectionbtn();
    void GotobusselectionbtnMaze();
    void golion();
    void Go_Lions();
    engine::Sequence Go_LionsSteps();
    void Back_Mode();
    engine::Sequence Back_ModeDelay();
    void Back_Level();
    engine::Sequence Back_LevelDelay(int num);
    void GoToGameplay();
    engine::Sequence Go_GP();

    // The lion carousel and the not-enough-coins panel.
    void lionIncrement();
    void lionDecrement();
    void Selectlion(int currentlion);
    void SetVirualCamera();
    void RefreshLions();
    engine::Sequence ChangeValue();
    void LionlockingCheck();
    void UpdateCarouselArrows();
    void CloseNotEnoughCoins();

    // The coin shop's ways in.
    void OpenStore();
    void OpenStoreFromMode();
    void OpenStoreFromLevel();
    void OpenStoreFromLionSelection();
    void OpenStoreFromNotEnoughCoins();
    void OpenStoreFromDailyReward();
    void OpenStoreFromAchievement();
    engine::Sequence OpenStoreSteps(int opener);

  private:
    struct LevelGrid;
    void ConnectRewards();
    LevelGrid CareerGrid();
    LevelGrid MazeGrid();
    void RepairSavedValues();
    void RefreshLevelButtons(const LevelGrid& grid);
    void SelectLevel(const LevelGrid& grid, int level, bool withSound);
    bool RefuseUnavailable(const LevelGrid& grid, int level, bool tellPlayer);
    void ShowAlert(const std::string& text, bool offersAdvertisement);
    void SetLionPanelShown(bool shown);
    void ShowCarouselLion();
    LionManager* LionAt(int lion);

    services::RewardGrants rewardGrants_;
};
