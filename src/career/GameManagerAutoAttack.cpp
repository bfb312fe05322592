// The auto-attack: its button marks the required prey, a marker sends the lion's double after
// its prey, the stop button hands the lion back.
#include "career/AutoAttackMarker.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/LionDouble.h"
#include "career/NewPlayerController.h"
#include "career/TutorialScpt.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalAI.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/LongLivedServices.h"
#include "services/RewardDispatch.h"

namespace {

using engine::SetActive;
using game_mode::kCareerMode;
using game_mode::kFreeRoamMode;
// Compared with "LevelSelected" in either mode: the banner goes when markers are put up and comes
// back when the same button takes them down.
constexpr int kBannerLevel = 2;  // the banner steps aside while its markers are up
// The count after a refill, not an amount added to what is left.
constexpr int kRefilledUses = 2;

// Prey that is gone, or that carries no EnemyDetails, counts as not living, so callers need no
// null check of their own.
bool Alive(const engine::GameObject* prey) {
    const auto* record = prey ? prey->GetComponent<EnemyDetails>() : nullptr;
    return record && record->IsEnemyAlive;
}

// Null for an empty slot as well as for an object without the component. Slots stay empty where
// the prey was already dead or gone when the markers were made.
AutoAttackMarker* MarkerIn(const engine::Ref<engine::GameObject>& slot) {
    engine::GameObject* o = slot.Get();
    return o ? o->GetComponent<AutoAttackMarker>() : nullptr;
}

}  // namespace

// One button with three outcomes. Markers up: hide them, with no use given back. Markers down and
// a use left: mark the prey and spend one use. No use left: ask for a rewarded ad. In career each
// of these presses also moves a level's tutorial on.
void GameManager::ActiveAutoAttack() {
    ButtonSound();
    const int mode = engine::prefs().GetInt("CurrentMode");
    if (IsAutoAttackMarkerActivated) {
        for (const auto& slot : AutoAttackers)
            if (auto* marker = MarkerIn(slot)) marker->ObjectHide_Show(false);
        SetActive(AutoAttackSelectImg, false);
        IsAutoAttackMarkerActivated = false;
        if (engine::prefs().GetInt("LevelSelected") == kBannerLevel) long_lived::ShowBanner();
    } else if (engine::prefs().GetInt("AutoAttack") > 0) {
        // A use is spent only on a press that marks something.
        if (MarkTargets()) {
            // With 2 uses saved, this press leaves 1. The count is saved before the label is
            // redrawn, because ShowAutoAttackUses reads it back from the prefs.
            engine::prefs().SetInt("AutoAttack", engine::prefs().GetInt("AutoAttack") - 1);
            engine::prefs().Save();
            ShowAutoAttackUses();
            SetActive(AutoAttackSelectImg, true);
            if (engine::prefs().GetInt("LevelSelected") == kBannerLevel) long_lived::HideBanner();
        } else {
            engine::LogInfo("auto-attack: no living prey to mark; no use spent");
        }
    } else {
        long_lived::FetchAndCheckRewardedAd("AutoAttack", 0);
    }
    if (mode == kCareerMode)
        if (auto* level = lvlManger.Get(); level && level->HaveTutorial)
            if (auto* tutorial = level->Tutorialscpt.Get()) tutorial->NextTutorial();
}

// Puts the markers up: the ones made earlier, or new ones over every living target.
bool GameManager::MarkTargets() {
    // Markers are made once and then shown again. One living target among them is enough; with
    // none, this returns false before any flag changes, so ActiveAutoAttack spends no use.
    if (AlreadyInstantiateMarker) {
        bool any = false;
        for (const auto& slot : AutoAttackers) {
            auto* marker = MarkerIn(slot);
            if (marker && Alive(marker->Target.Get())) any = true;
        }
        if (!any) return false;
        IsAutoAttackMarkerActivated = true;
        for (const auto& slot : AutoAttackers)
            if (auto* marker = MarkerIn(slot)) marker->ObjectHide_Show(true);
        return true;
    }
    // First marking of this play. A mode that is neither career nor free roam marks nothing and
    // returns false, which also costs no use.
    const int mode = engine::prefs().GetInt("CurrentMode");
    if (mode == kCareerMode) return MarkCareerTargets();
    if (mode == kFreeRoamMode) return MarkFreeRoamTargets();
    return false;
}

// Slot i of AutoAttackers belongs to RequiredAnimals[i]. With three animals of which the second is
// dead, slots 0 and 2 are filled and slot 1 stays empty, which MarkerIn turns into null. The two
// flags are set only when some living animal is found, so a later press after a failed marking
// tries again from the start.
bool GameManager::MarkCareerTargets() {
    auto* level = lvlManger.Get();
    if (!level) return false;
    const auto& prey = level->RequiredAnimals;
    AutoAttackers.resize(prey.size());
    bool any = false;
    for (size_t i = 0; i < prey.size(); ++i) {
        engine::GameObject* animal = prey[i].Get();
        if (!animal || !Alive(animal)) continue;
        IsAutoAttackMarkerActivated = AlreadyInstantiateMarker = any = true;
        AutoAttackers[i] = MakeMarker(*animal, autoattackmarker.Get());
    }
    return any;
}

// Free roam's animals grow with every kill: one slot for every animal there is now.
bool GameManager::MarkFreeRoamTargets() {
    // Resized to match before the loop, since the loop writes by index. An animal that no longer
    // exists leaves its slot empty.
    AutoAttackers.resize(AutoAttackAnimals.size());
    bool any = false;
    for (size_t i = 0; i < AutoAttackAnimals.size(); ++i) {
        engine::GameObject* animal = AutoAttackAnimals[i].Get();
        if (!animal) continue;
        IsAutoAttackMarkerActivated = AlreadyInstantiateMarker = any = true;
        // Free roam's markers hang under the main game UI, while career's have a parent of their
        // own. StopAuto_Attack switches that UI back on.
        AutoAttackers[i] = MakeMarker(*animal, MainGameUI.Get());
    }
    return any;
}

// Builds one marker from the template and wires it to its prey and to the lion. The command and
// shared target come from the AnimalAI on the lion being played, the sprint event from the
// LionDouble on its double. A missing lion or double leaves those fields as the template has them.
engine::GameObject* GameManager::MakeMarker(engine::GameObject& prey, engine::GameObject* parent) {
    engine::GameObject* made = engine::scenes().Instantiate(Auto_AttackMarker, glm::vec3(0.0f),
                                                            glm::quat(1, 0, 0, 0), parent);
    auto* marker = made ? made->GetComponent<AutoAttackMarker>() : nullptr;
    if (!marker) {
        engine::LogWarn("auto-attack: the marker template \"{}\" made no marker",
                        Auto_AttackMarker);
        // The object, if one was made, still goes into the slot. Without the component MarkerIn
        // gives null for it, so the hide and show loops pass over it.
        return made;
    }
    marker->Target = &prey;
    NewPlayerController* lion = playercontroller.Get();
    engine::GameObject* body = CurrentPlyer.Get();
    if (auto* ai = body ? body->GetComponent<engine::AnimalAI>() : nullptr) {
        marker->LionCommand = ai->command;
        marker->TargetTransform = ai->sharedTarget;
    }
    if (engine::GameObject* twin = lion ? lion->LionAIObject.Get() : nullptr)
        if (auto* driver = twin->GetComponent<LionDouble>())
            marker->SprintEvent = driver->SprintEvent;
    return made;
}

// Sets the count instead of adding to it: from 0 or from 1 it becomes 2. The label gets the same
// constant, so it matches the store without a read.
void GameManager::AutoAttackPowerUpdate() {
    engine::prefs().SetInt("AutoAttack", kRefilledUses);
    engine::prefs().Save();
    if (auto* label = AutoAttackText.Get()) label->SetText(std::to_string(kRefilledUses));
}

void GameManager::ShowAutoAttackUses() {
    if (auto* label = AutoAttackText.Get())
        label->SetText(std::to_string(engine::prefs().GetInt("AutoAttack")));
}

// Undoes the takeover by the lion's double: the normal strike volume comes back on, and the double
// goes off with its own volume and camera. Then the follow camera, the game UI and the minimap
// return. The markers and their flag are not touched here; ActiveAutoAttack handles those.
void GameManager::StopAuto_Attack() {
    SetActive(StopAutoAttackbtn, false);
    if (auto* lion = playercontroller.Get()) {
        SetActive(lion->NormalAttackTrigger, true);
        SetActive(lion->AutoAttackTrigger, false);
        SetActive(lion->Auto_AttackCamera, false);
        SetActive(lion->LionAIObject, false);
    }
    // The whole camera object is switched on, not just its component, so the reference is checked
    // before its object is asked for.
    if (auto* camera = followCamera.Get()) camera->gameObject().SetActive(true);
    SetActive(MainGameUI, true);
    SetActive(CutScneUI, false);
    SetActive(MiniMapCanvas, true);
    IsAutoAttackActivated = false;
}
