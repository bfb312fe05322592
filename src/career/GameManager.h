#pragma once
// The hub of a career or free-roam play: starts the chosen level with the chosen lion, counts
// every death against the level's tasks, runs the pause panel, and ends the play won or lost
// by loading the result screen after a fade.
#include <string>
#include <vector>

#include "platform/animal/SceneEvent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "services/RewardDispatch.h"

namespace engine {
class AnimalController;
class AudioSource;
class FollowCamera;
class GameObject;
class MeshRenderer;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class AI_HunterController;
class DestructionScpt;
class EnemyDetails;
class LevelManager_CareerMode;
class NewPlayerController;

class GameManager : public engine::Component {
  public:
    static inline engine::Ref<GameManager> instance;

    // Real seconds of each half of the fade at the end of a play; the fade images' tweens
    // last as long.
    static constexpr float kFadeStepSeconds = 1.2f;

    // The fields below are the play's wiring and state as the game names them. The scene
    // builder fills the references and the values set with the scene; the play itself keeps
    // the counters, the flags and what it picked at its start.

    // --- Set with the scene: the lion, the levels, cameras and panels.
    engine::Ref<engine::GameObject> Player;
    engine::Ref<NewPlayerController> playercontroller;
    engine::Ref<engine::MeshRenderer> PlayerMeshRender;
    std::vector<engine::Ref<engine::GameObject>> Levels;
    engine::Ref<engine::GameObject> MainGameUI;
    engine::Ref<engine::GameObject> MiniMapCanvas;
    engine::Ref<engine::GameObject> CutScneUI;
    engine::Ref<engine::FollowCamera> followCamera;
    engine::Ref<engine::GameObject> Main_Camera;
    engine::Ref<engine::GameObject> PausePanel;
    std::vector<engine::Ref<engine::GameObject>> FadeImg;  // fade out, fade in
    std::vector<engine::Ref<engine::AudioSource>> AllAudioSourceInGame;

    // --- Set with the scene: HUD references (stats, objective, tasks).
    engine::Ref<engine::ui::Text> HEALTHPERCENTTEXT;
    engine::Ref<engine::ui::Text> STAMINAPERCENTTEXT;
    engine::Ref<engine::ui::Slider> HEALTHBAR;
    engine::Ref<engine::ui::Slider> STAMINABAR;
    engine::Ref<engine::GameObject> ObjectivePanel;
    engine::Ref<engine::ui::Text> ObjectiveMessage;
    engine::Ref<engine::ui::Text> CutSceneObjectiveText;
    engine::Ref<engine::GameObject> TaskPanel;
    engine::Ref<engine::GameObject> TaskButton;
    engine::Ref<engine::ui::Image> TaskBtnImg;
    std::vector<engine::Ref<engine::GameObject>> TaskMainObjects;
    std::vector<engine::Ref<engine::GameObject>> TaskCompletedTick;
    std::vector<engine::Ref<engine::ui::Text>> TargetTaskText;
    std::vector<engine::Ref<engine::ui::Text>> TaskAchievedText;
    std::vector<engine::Ref<engine::ui::Image>> TargetImages;

    // --- Set with the scene: HUD references (special powers, the power bar, the auto-attack
    // button, whose play comes with the auto-attack, and the tower of career level 9).
    std::vector<engine::Ref<engine::GameObject>> SpecialButtons;
    std::vector<engine::Ref<engine::GameObject>> OtherButtons;
    std::vector<engine::Ref<engine::ui::Text>> SpecialAttackText;
    // One per power, raised with 1, then true (the power acts), then false (it is over).
    std::vector<engine::SceneEvent> SpecialAttackEvents;
    engine::Ref<engine::GameObject> blackcintainer;  // the power bar, clips "in" and "out"
    engine::Ref<engine::GameObject> powerbtnshadow;
    engine::Ref<engine::GameObject> currentimage;  // the power-bar button's picture (shine)
    engine::Ref<engine::GameObject> AutoAttackbtn;
    engine::Ref<engine::GameObject> StopAutoAttackbtn;
    engine::Ref<engine::GameObject> AutoAttackSelectImg;
    engine::Ref<engine::ui::Text> AutoAttackText;
    engine::Ref<engine::GameObject> autoattackmarker;  // parent of the markers in career
    engine::Ref<engine::ui::Slider> TowerHealthSlider;
    engine::Ref<DestructionScpt> TowerDestructionScpt;

    // --- Set with the scene: cutscenes and partners.
    engine::Ref<engine::AudioSource> EatAudioSource;
    engine::Ref<engine::GameObject> CutSceneSkipBtn;
    engine::Ref<engine::GameObject> PartnerHealthPanel;
    engine::Ref<engine::ui::Slider> PartnerHealthBar;

    // --- Set with the scene: values and free roam's spawning.
    std::string Auto_AttackMarker = "AutoAttackMarker";  // the marker's template
    std::vector<int> LionMaterial;                       // one skin per lion index
    std::vector<std::string> TaskBtnsprite;              // [0] while open, [1] while closed
    std::vector<std::string> AI_Animals;                 // animal templates
    std::vector<engine::Ref<engine::GameObject>> InstantiatePoints;
    engine::Ref<engine::GameObject> AI_AnimalsParent;
    int InstantiateNumber = 2;

    // --- Picked at the start of the play and kept up as it goes.
    engine::Ref<engine::GameObject> CurrentPlyer;
    engine::Ref<engine::GameObject> CurrentLevel;
    engine::Ref<LevelManager_CareerMode> lvlManger;
    engine::Ref<engine::GameObject> DeathEnemy;  // the last one counted
    std::vector<engine::Ref<engine::GameObject>> AutoAttackAnimals;
    std::vector<engine::Ref<engine::GameObject>> AutoAttackers;
    engine::Ref<engine::GameObject> ProtectedPartner;  // the partner the lion protects

    // --- Counters.
    int levelIndex = 0;
    int taskcount = 0;  // the first task row filled; stays 0

    // --- Flags.
    bool IsTaskOpen = false;
    bool IsAutoAttackActivated = false;
    bool IsAutoAttackMarkerActivated = false;
    bool AlreadyInstantiateMarker = false;
    int bar = 0;  // the power bar: 0 or 1

    void Awake() override;
    void Start() override;

    // Lion stats and the HUD.
    void HealthBar(float healthvalue);
    void StaminaBar(float staminavalue);
    void UpdateGameSceneAudioSource(float SoundNum, bool SetBool);
    void SetCameraAxis();
    void AttackButton();  // the HUD's strike button

    // The end of a play.
    void CareerLevelComplete();
    void CareerLevelFailed();
    // Lost for a reason the fail screen names: "shot", "fight", "partner" or "rival", saved in
    // "LevelFailCause" for it.
    void LevelFailedBecause(const std::string& cause);
    void StartDrink();
    void PlayEndingCutScene(bool faderneed);
    void playendingcutscene(bool faderneed);
    void DelayPlayEndingCutScene(bool faderneed);
    void RunFader();

    // Pause panel and level buttons.
    void PausedLevl();
    void PauseAfterAd();
    void GameResume();
    void ReplayLevl();
    void GoToMenu();
    void retryLevl();
    void NextLevl();
    void AI_AnimalsInstantiate();

    // Tasks and objectives.
    void EnemyOnDeath(EnemyDetails* ED);
    void ShowTask();
    void TaskPanelOpenClose();
    void OpenTaskPanel();
    void CloseTaskPanel();
    void ObjectiveCloseBtn();
    void closeObjective();
    void ShowObjectiveMessage(const std::string& message);

    // Use counters of the special powers.
    void UpdateSpecialPower(int number);
    void UpdateSpecialAttackText();

    // Strikes, special powers and the tower.
    void AttackOnHunters();
    void SpecialAttackOnHunters();
    void StopAttackOnAnimal();
    void SpecialBtn();
    void SpecialPowerBtn(int number);
    void DecreaseTowerHealth();
    void SpecialPowerDecreasePowerHealth();
    // The lion's special strike, landing a moment after its special volume came on.
    void SpecialStrikeLion();
    // A hunter's death: its death animation, then the count against the tasks.
    void KillHunter(AI_HunterController& hunter);

    // The auto-attack.
    void ActiveAutoAttack();
    void AutoAttackPowerUpdate();
    void StopAuto_Attack();

    // Level scripting.
    void GoToNextTutorial();
    void SkipCutScene();
    // Ends the play as lost and says why ("partner", "rival").
    void FailLevelWithCause(const std::string& cause);
    // The protected partner's health (0..1) on the HUD; at 0 the play is lost.
    void PartnerHealth(float healthvalue);
    void SetProtectedPartner(engine::GameObject* partner);

    bool PlayDecided() const { return outcome_ != Outcome::Open; }

  private:
    enum class Outcome { Open, Won, Lost };

    void ConnectRewards();
    bool CheckSavedSelection();
    void LevelSetup();
    void StartFreeRoam();
    void ButtonSound();
    void BackToNormalView();
    void WinLevel();
    engine::Sequence RunFaderSequence();
    engine::Sequence LoadAfter(float gameSeconds, std::string scene);
    engine::Sequence DelayEndingCutScene(bool faderneed);
    engine::Sequence PauseAfterLoading();
    engine::Sequence CloseTaskPanelLater();
    engine::Sequence FinishClosingTaskPanel();
    engine::Sequence PreloadInterstitialLater();
    void SetUpTower();
    bool MarkTargets();
    bool MarkCareerTargets();
    bool MarkFreeRoamTargets();
    engine::GameObject* MakeMarker(engine::GameObject& prey, engine::GameObject* parent);
    void ShowAutoAttackUses();
    void StrikeHunters(bool special);
    engine::Sequence SpecialPowerSteps(int number);
    engine::Sequence SpecialStrikeWindup();

    Outcome outcome_ = Outcome::Open;
    bool completing_ = false;  // the won play's fade and load have begun
    engine::SequenceId autoClose_ = 0;
    services::RewardGrants rewardGrants_;
};
