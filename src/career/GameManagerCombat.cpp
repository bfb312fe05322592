// Strikes on hunters, the special powers with their power bar, and the tower of level 9.
#include "career/AI_HunterController.h"
#include "career/CareerLevelData.h"
#include "career/DestructionScpt.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "core/GameMode.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "services/LongLivedServices.h"
#include "services/RewardDispatch.h"
#include "ui/SoundCaptions.h"

namespace {

using engine::SetActive;

using game_mode::kCareerMode;
// Health lost to one normal strike. A hunter with 12 goes to 7, then 2, then -3, and dies on the
// third.
constexpr int kStrikePoints = 5;
// Used for both waits of SpecialPowerSteps, so a power's volume comes on 1 s after the press and
// goes off at 2 s.
constexpr float kPowerStepSeconds = 1.0f;     // to the special volume, then its length
constexpr float kSpecialStrikeWindup = 0.2f;  // the special volume has touched what it reaches

// Does nothing when the object or its Shine is missing, so the power bar also works without the
// effect.
void SetShine(const engine::Ref<engine::GameObject>& object, bool shining) {
    if (auto* o = object.Get())
        if (auto* shine = o->GetComponent<engine::ui::Shine>()) shine->shining = shining;
}

// Turns the damage flag on and the other four off together, so the animator is not asked for a hit
// and for walking, idling, firing or running at once.
void ShowDamage(AI_HunterController& hunter) {
    auto* a = hunter.gameObject().GetComponent<engine::Animator>();
    if (!a) return;
    a->SetBool("isdamage", true);
    a->SetBool("iswalk", false);
    a->SetBool("idle", false);
    a->SetBool("isfiring", false);
    a->SetBool("isrun", false);
}

}  // namespace

// Needs lvlManger to be set already, as it is used here without a check. The tower has to be the
// level's first task object. If it is not, the reference stays null and both tower strikes below
// do nothing.
void GameManager::SetUpTower() {
    engine::GameObject* first =
        lvlManger->TaskObjects.empty() ? nullptr : lvlManger->TaskObjects[0].Get();
    TowerDestructionScpt = first ? first->GetComponent<DestructionScpt>() : nullptr;
    if (!TowerDestructionScpt)
        engine::LogError("level {}: its first task object is not a tower; strikes reach no tower",
                         levelIndex);
}

void GameManager::AttackOnHunters() {
    StrikeHunters(false);
}

void GameManager::SpecialAttackOnHunters() {
    StrikeHunters(true);
}

// Both kinds of strike share this pass over the level's task objects. They differ in the volume
// that must hold the hunter and in the damage: 5 points for a normal strike, all health for a
// special one. Task objects that are not hunters are passed over, so a mixed list is fine.
void GameManager::StrikeHunters(bool special) {
    if (!lvlManger) return;
    // A copy: a death may change the level's lists.
    const std::vector<engine::Ref<engine::GameObject>> targets = lvlManger->TaskObjects;
    for (const auto& target : targets) {
        engine::GameObject* object = target.Get();
        auto* hunter = object ? object->GetComponent<AI_HunterController>() : nullptr;
        // Skipping the dead keeps a body that is still in the volume from being struck and counted
        // a second time.
        if (!hunter || !hunter->isalive) continue;
        // Has to come before the flags are read on the next line, so that the strike is judged by
        // where the hunter is now.
        hunter->RefreshTriggerFlags();
        if (!(special ? hunter->IsOnspecialtrigger : hunter->IsOntrigger)) continue;
        hunter->Health = special ? 0 : hunter->Health - kStrikePoints;
        ShowDamage(*hunter);
        // Tested with <= because a normal strike can take health below 0. The damage pose is set
        // first, so the death animation started by KillHunter comes after it.
        if (hunter->Health <= 0) KillHunter(*hunter);
    }
}

// A hunter already dead is left alone, so one death is not counted twice. The animation starts
// before the count, and it plays even when the hunter has no EnemyDetails; in that case just the
// task count is skipped.
void GameManager::KillHunter(AI_HunterController& hunter) {
    if (!hunter.isalive) return;
    hunter.ActiveDeathAnimation();
    auto* record = hunter.gameObject().GetComponent<EnemyDetails>();
    if (record)
        EnemyOnDeath(record);
    else
        engine::LogWarn("hunter {} died without an enemy record; nothing counted", hunter.name());
}

// Calls off the living hunters among the task objects. Outside career, or before a level is set,
// there is nothing to call off.
void GameManager::StopAttackOnAnimal() {
    if (engine::prefs().GetInt("CurrentMode") != kCareerMode || !lvlManger) return;
    for (const auto& target : lvlManger->TaskObjects) {
        engine::GameObject* object = target.Get();
        auto* hunter = object ? object->GetComponent<AI_HunterController>() : nullptr;
        if (hunter && hunter->isalive) hunter->De_Active();
    }
}

// Spends one use of the power and starts it. With 3 uses saved, the store and the label go to 2
// and the particles start at once, while the strike volume waits for SpecialPowerSteps. With none
// left, the press asks for a rewarded ad for this same power and starts nothing.
void GameManager::SpecialPowerBtn(int number) {
    ButtonSound();
    const std::string key = engine::IndexedKey("SpecialAttack", number);
    const int uses = engine::prefs().GetInt(key);
    // Only a count above 0 is a use: a store edited below 0 must not give endless powers.
    if (uses <= 0) {
        long_lived::FetchAndCheckRewardedAd("SpecialAttack", number);
        return;
    }
    engine::prefs().SetInt(key, uses - 1);
    engine::prefs().Save();
    if (number >= 0 && number < static_cast<int>(SpecialAttackText.size()))
        if (auto* label = SpecialAttackText[static_cast<size_t>(number)].Get())
            label->SetText(std::to_string(uses - 1));
    NewPlayerController* lion = playercontroller.Get();
    if (lion && number >= 0 && number < static_cast<int>(lion->SpecialAttackParticles.size()))
        if (auto* effect = lion->SpecialAttackParticles[static_cast<size_t>(number)].Get()) {
            // SpecialPowerSteps switches this object off when a power ends, so it has to be
            // switched on again before it plays.
            effect->gameObject().SetActive(true);
            effect->Play();
        }
    StartSequence(SpecialPowerSteps(number));
}

// Each press runs its own steps: presses during a running power switch the volumes at their
// own times.
engine::Sequence GameManager::SpecialPowerSteps(int number) {
    co_await engine::Wait(kPowerStepSeconds);
    // This pointer into SpecialAttackEvents is kept across the second wait, so the list must not
    // be resized while a power is running.
    engine::SceneEvent* event = number >= 0 && number < static_cast<int>(SpecialAttackEvents.size())
                                    ? &SpecialAttackEvents[static_cast<size_t>(number)]
                                    : nullptr;
    if (NewPlayerController* lion = playercontroller.Get()) {
        SetActive(lion->SpecialAttackTrigger, true);
        SetActive(lion->NormalAttackTrigger, false);
    }
    if (event) {
        event->Raise(1);
        event->Raise(true);
    }
    co_await engine::Wait(kPowerStepSeconds);
    // Looked up again instead of kept from before the wait, since the lion may have gone in that
    // second.
    NewPlayerController* lion = playercontroller.Get();
    if (lion && number >= 0 && number < static_cast<int>(lion->SpecialAttackParticles.size()))
        if (auto* effect = lion->SpecialAttackParticles[static_cast<size_t>(number)].Get())
            effect->gameObject().SetActive(false);
    if (event) event->Raise(false);
    if (lion) {
        // Hands the strike back to the normal volume, the reverse of the swap made after the first
        // wait.
        SetActive(lion->NormalAttackTrigger, true);
        SetActive(lion->SpecialAttackTrigger, false);
    }
    // Read now, not at the press, so uses spent or gained in the meantime count. The press that
    // takes the last use gives no cue.
    if (engine::prefs().GetInt(engine::IndexedKey("SpecialAttack", number)) > 0)
        SoundCaptions::Cue(SoundCaptions::kPowerReady);
}

void GameManager::SpecialStrikeLion() {
    StartSequence(SpecialStrikeWindup());
}

// The lion is looked up after the wait, so one that disappears during the 0.2 s simply makes no
// strike.
engine::Sequence GameManager::SpecialStrikeWindup() {
    co_await engine::Wait(kSpecialStrikeWindup);
    if (engine::GameObject* lion = CurrentPlyer.Get())
        if (auto* animal = lion->GetComponent<engine::AnimalController>()) animal->SpecialStrike();
}

// The power bar opens on its first press with the powers showing, and closes on the next.
// (The powers are hidden since play start, so hiding them again on the opening press, as an
// older version did, left the bar empty until a second press.)
void GameManager::SpecialBtn() {
    ButtonSound();
    engine::World& world = engine::world();
    auto* clips =
        blackcintainer ? blackcintainer->GetComponent<engine::LegacyAnimation>() : nullptr;
    auto* shadow = engine::ui::TweenOf(powerbtnshadow);
    if (bar == 0) {
        bar = 1;
        // The powers' tweens are found by the id "power" in the world, so this and the closing
        // branch must use the same id as the scene.
        engine::ui::Tween::PlayForwardById(world, "power");
        if (clips) clips->Play("in");
        // The shadow's tween and the button's shine run while the bar is closed and rest while it
        // is open.
        if (shadow) shadow->Pause();
        SetShine(currentimage, false);
    } else {
        bar = 0;
        engine::ui::Tween::PlayBackwardsById(world, "power");
        if (clips) clips->Play("out");
        if (shadow) shadow->Play();
        SetShine(currentimage, true);
    }
}

// Callers may strike in any level; the index check keeps the call to the tower's level, and a
// tower that is missing or gone is passed over.
void GameManager::DecreaseTowerHealth() {
    if (levelIndex != kTowerLevelIndex) return;
    if (auto* tower = TowerDestructionScpt.Get()) tower->DecreaseTowerHealth();
}

// Same checks as DecreaseTowerHealth, but the tower takes its special-power damage.
void GameManager::SpecialPowerDecreasePowerHealth() {
    if (levelIndex != kTowerLevelIndex) return;
    if (auto* tower = TowerDestructionScpt.Get()) tower->SpecialPowerDecreaseForPowerHealth();
}
