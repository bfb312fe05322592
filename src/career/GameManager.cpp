// The play start, the lion's stats on the HUD, and the level buttons.
#include "career/GameManager.h"
#include "core/FailCause.h"
#include "core/GameMode.h"

#include <cmath>

#include "career/CareerLevelData.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/animal/AnimalController.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "services/LongLivedServices.h"

namespace {

using engine::SetActive;

using game_mode::kCareerMode;
using game_mode::kFreeRoamMode;
constexpr int kSpecialPowerCount = 3;
constexpr int kLionCount = 6;

// Cuts off the fraction instead of rounding: 0.756 gives "75%", and 0.999 still gives "99%", so
// "100%" appears only at a full value. A small rest such as 0.004 reads "0%". Values are not
// clamped, so 1.2 would read "120%".
std::string Percent(float value) {
    return std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%";
}

}  // namespace

void GameManager::Awake() {
    // Set in Awake because other components, such as the tower in DestructionScpt, read the
    // instance in their own Start.
    instance = this;
    ConnectRewards();
}

// What a watched advertisement brings to the play: a special power or the auto-attack's uses
// filled up again.
void GameManager::ConnectRewards() {
    // The number that comes with the reward picks which special power is filled; the auto-attack
    // has a single counter and ignores it.
    rewardGrants_.Connect(*this, "SpecialAttack",
                          [this](int number) { UpdateSpecialPower(number); });
    rewardGrants_.Connect(*this, "AutoAttack", [this](int) { AutoAttackPowerUpdate(); });
}

void GameManager::Start() {
    // Has to come first: the skin and level lookups further down index their lists with the saved
    // numbers without checking them again.
    if (!CheckSavedSelection()) return;
    engine::prefs().SetString(fail_cause::kKey, "");  // no cause from an earlier play
    long_lived::RequestInterstitial(false);
    // The free-roam animals start switched off; StartFreeRoam switches them on again, so a career
    // level runs without them.
    SetActive(AI_AnimalsParent, false);
    for (const auto& button : SpecialButtons)
        if (auto* b = button.Get())
            for (auto* tween : b->GetComponentsInChildren<engine::ui::Tween>(true))
                if (tween->id == "power") tween->PlayBackwards();
    if (auto* mesh = PlayerMeshRender.Get())
        mesh->materialIndex =
            LionMaterial[static_cast<size_t>(engine::prefs().GetInt("CurrentLions"))];
    const int mode = engine::prefs().GetInt("CurrentMode");
    if (mode == kCareerMode) {
        LevelSetup();
        if (!lvlManger) return;  // LevelSetup went back to the menu
        ShowTask();
        long_lived::LogEventInGame(
            "LevelProgression", "LevelStarted",
            "Careerlevel" + std::to_string(engine::prefs().GetInt("LevelSelected")));
    } else if (mode == kFreeRoamMode) {
        StartFreeRoam();
    }
    long_lived::PauseMusic();
    // All listed sources take the saved sound volume and are switched on, whatever the scene had
    // set for them.
    UpdateGameSceneAudioSource(engine::prefs().GetFloat("Sound"), true);
    if (auto* tween = engine::ui::TweenOf(powerbtnshadow)) tween->Pause();
    // Runs once per save: the flag is stored, then powers 0, 1 and 2 get two uses each. Later
    // plays keep whatever count is left.
    if (engine::prefs().GetInt("first_time_special") == 0) {
        engine::prefs().SetInt("first_time_special", 1);
        engine::prefs().Save();
        for (int power = 0; power < kSpecialPowerCount; ++power) UpdateSpecialPower(power);
    }
    long_lived::ShowBanner();
    // Comes last because LevelSetup and the first-time grant above may just have changed the saved
    // counts that the labels show.
    UpdateSpecialAttackText();
}

// A saved level or lion outside what the game has would index past the levels or the skins:
// back to the menu instead.
bool GameManager::CheckSavedSelection() {
    const int lion = engine::prefs().GetInt("CurrentLions");
    const int level = engine::prefs().GetInt("LevelSelected");
    // The level number matters only in career mode, so a bad one does not keep free roam from
    // starting. With ten levels, 0 to 9 pass and 10 is refused; the empty-entry test indexes
    // Levels and therefore has to follow the range test.
    const bool careerMode = engine::prefs().GetInt("CurrentMode") == kCareerMode;
    std::string problem;
    if (lion < 0 || lion >= kLionCount || lion >= static_cast<int>(LionMaterial.size()))
        problem = "lion " + std::to_string(lion) + " does not exist";
    else if (careerMode && (level < 0 || level >= static_cast<int>(Levels.size())))
        problem = "career level " + std::to_string(level) + " does not exist";
    else if (careerMode && !Levels[static_cast<size_t>(level)])
        problem = "career level " + std::to_string(level) + " has no level data";
    if (problem.empty()) return true;
    engine::LogError("MainGameCareer: {}; back to the menu", problem);
    engine::scenes().LoadScene("MainMenu");
    return false;
}

// Switches on the chosen level, places the lion in it and fits the HUD to what the level holds. On
// failure lvlManger stays empty, which is how Start knows to stop.
void GameManager::LevelSetup() {
    levelIndex = engine::prefs().GetInt("LevelSelected");
    // All levels go off before one goes on, so no other level in the list stays active, whatever
    // the scene was saved with.
    for (const auto& level : Levels) SetActive(level, false);
    CurrentLevel = Levels[static_cast<size_t>(levelIndex)];
    SetActive(CurrentLevel, true);
    lvlManger = CurrentLevel->GetComponent<LevelManager_CareerMode>();
    if (!lvlManger) {
        engine::LogError("MainGameCareer: level object {} has no level record; back to the menu",
                         levelIndex);
        engine::scenes().LoadScene("MainMenu");
        return;
    }
    CurrentPlyer = Player;
    if (auto* lion = CurrentPlyer.Get()) {
        playercontroller = lion->GetComponent<NewPlayerController>();
        lion->SetActive(true);
        // Without a spawn point the lion keeps the place and facing it has in the scene.
        if (auto* spawn = lvlManger->PlayerSpawnPos.Get()) {
            lion->transform().SetPosition(spawn->transform().position());
            lion->transform().SetRotation(spawn->transform().rotation());
        }
    }
    // One empty slot per required animal, so a slot's index matches the animal's index: four
    // required animals give four empty slots.
    AutoAttackers.assign(lvlManger->RequiredAnimals.size(), nullptr);
    // The tower level hides the auto-attack button even if it lists required animals; other levels
    // show it only when they list some.
    if (levelIndex == kTowerLevelIndex) {
        SetUpTower();
        SetActive(AutoAttackbtn, false);
    } else {
        SetActive(AutoAttackbtn, !lvlManger->RequiredAnimals.empty());
    }
    // Called for every level, passing null where the level names no partner.
    SetProtectedPartner(lvlManger->ProtectedPartner.Get());
    const bool hasTasks = !lvlManger->taskdetail.empty();
    SetActive(TaskPanel, hasTasks);
    SetActive(TaskButton, hasTasks);
    // The first career level ever set up grants two auto-attacks. This flag is separate from the
    // one for special powers, so starting with free roam does not use it up.
    if (engine::prefs().GetInt("first_time") == 0) {
        engine::prefs().SetInt("first_time", 1);
        engine::prefs().SetInt("AutoAttack", 2);
        engine::prefs().Save();
    }
}

// No level is chosen here, so lvlManger is not set and the lion starts where the scene has it.
void GameManager::StartFreeRoam() {
    CurrentPlyer = Player;
    if (auto* lion = CurrentPlyer.Get()) {
        playercontroller = lion->GetComponent<NewPlayerController>();
        lion->SetActive(true);
    }
    SetActive(TaskPanel, false);
    SetActive(TaskButton, false);
    SetActive(AI_AnimalsParent, true);
    // Slots are sized to the herd list here, not to a level's required animals.
    AutoAttackers.assign(AutoAttackAnimals.size(), nullptr);
    SetActive(AutoAttackbtn, false);
    long_lived::LogEventInGame("LevelProgression", "LevelStarted", "FreeGamePlay");
}

void GameManager::HealthBar(float healthvalue) {
    if (auto* label = HEALTHPERCENTTEXT.Get()) label->SetText(Percent(healthvalue));
}

void GameManager::StaminaBar(float staminavalue) {
    if (auto* label = STAMINAPERCENTTEXT.Get()) label->SetText(Percent(staminavalue));
}

void GameManager::UpdateGameSceneAudioSource(float SoundNum, bool SetBool) {
    for (const auto& source : AllAudioSourceInGame) {
        if (auto* s = source.Get()) {
            s->volume = SoundNum;
            s->SetEnabled(SetBool);
        }
    }
}

// Does nothing without a level manager, so in free roam the camera keeps its own axes.
void GameManager::SetCameraAxis() {
    auto* camera = followCamera.Get();
    auto* level = lvlManger.Get();
    if (camera && level) camera->SetAxis(level->CameraX_Axis, level->CameraY_Axis);
}

void GameManager::AttackButton() {
    // A press made while more than one finger is down is ignored; a touch count of 0 or 1 strikes.
    if (engine::input().touchCount() > 1) return;
    if (auto* lion = CurrentPlyer.Get())
        if (auto* animal = lion->GetComponent<engine::AnimalController>()) animal->Strike();
}

// Sets the count to 2 rather than adding: a power with one use left ends at 2, not 3. The count is
// saved before the label is looked up, so a missing label does not lose the grant.
void GameManager::UpdateSpecialPower(int number) {
    engine::prefs().SetInt(engine::IndexedKey("SpecialAttack", number), 2);
    engine::prefs().Save();
    if (number >= 0 && number < static_cast<int>(SpecialAttackText.size()))
        if (auto* label = SpecialAttackText[static_cast<size_t>(number)].Get()) label->SetText("2");
}

// Reads the saved counts, not the labels, so it can be called after any change to them. Label i
// shows the counter stored under index i.
void GameManager::UpdateSpecialAttackText() {
    for (size_t i = 0; i < SpecialAttackText.size(); ++i)
        if (auto* label = SpecialAttackText[i].Get())
            label->SetText(std::to_string(
                engine::prefs().GetInt(engine::IndexedKey("SpecialAttack", static_cast<int>(i)))));
    if (auto* label = AutoAttackText.Get())
        label->SetText(std::to_string(engine::prefs().GetInt("AutoAttack")));
}

void GameManager::ButtonSound() {
    long_lived::ButtonSound();
}

SAVANNA_REGISTER(GameManager) {
    // The controller is looked up through a function when it is needed, not captured at
    // registration, so the operations reach the instance that Awake set last.
    r.Instance([] { return GameManager::instance.Get(); })
        .SAVANNA_OP(HealthBar)
        .SAVANNA_OP(StaminaBar)
        .SAVANNA_OP(SetCameraAxis)
        .SAVANNA_OP(AttackButton)
        .SAVANNA_OP(CareerLevelComplete)
        .SAVANNA_OP(CareerLevelFailed)
        .SAVANNA_OP(StartDrink)
        .SAVANNA_OP(PlayEndingCutScene)
        .SAVANNA_OP(playendingcutscene)
        .SAVANNA_OP(DelayPlayEndingCutScene)
        .SAVANNA_OP(RunFader)
        .SAVANNA_OP(PausedLevl)
        .SAVANNA_OP(GameResume)
        .SAVANNA_OP(ReplayLevl)
        .SAVANNA_OP(GoToMenu)
        .SAVANNA_OP(retryLevl)
        .SAVANNA_OP(NextLevl)
        .SAVANNA_OP(AI_AnimalsInstantiate)
        .SAVANNA_OP(ShowTask)
        .SAVANNA_OP(TaskPanelOpenClose)
        .SAVANNA_OP(OpenTaskPanel)
        .SAVANNA_OP(CloseTaskPanel)
        .SAVANNA_OP(ObjectiveCloseBtn)
        .SAVANNA_OP(closeObjective)
        .SAVANNA_OP(UpdateSpecialPower)
        .SAVANNA_OP(UpdateSpecialAttackText)
        .SAVANNA_OP(AttackOnHunters)
        .SAVANNA_OP(SpecialAttackOnHunters)
        .SAVANNA_OP(StopAttackOnAnimal)
        .SAVANNA_OP(SpecialBtn)
        .SAVANNA_OP(SpecialPowerBtn)
        .SAVANNA_OP(DecreaseTowerHealth)
        .SAVANNA_OP(SpecialPowerDecreasePowerHealth)
        .SAVANNA_OP(SpecialStrikeLion)
        .SAVANNA_OP(ActiveAutoAttack)
        .SAVANNA_OP(AutoAttackPowerUpdate)
        .SAVANNA_OP(StopAuto_Attack)
        .SAVANNA_OP(GoToNextTutorial)
        .SAVANNA_OP(SkipCutScene)
        .SAVANNA_OP(PartnerHealth);
}
