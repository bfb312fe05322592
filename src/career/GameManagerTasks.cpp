// Counting deaths against the level's tasks, the task panel and the objective panel.
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "career/RivalRacer.h"
#include "career/TutorialScpt.h"
#include "core/GameMode.h"
#include "core/MarkerShapes.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "services/HuntRecord.h"
#include "services/LongLivedServices.h"

namespace {

using engine::SetActive;

using game_mode::kCareerMode;
constexpr int kTutorialLevel = 0;  // its task panel stays open until closed
constexpr float kTaskPanelOpenSeconds = 5.0f;
constexpr float kTaskPanelCloseSeconds = 0.5f;
constexpr float kInterstitialPreloadDelay = 8.0f;

// An index past the end and an empty reference both give null, so the panel's lists may be shorter
// than the level's task list.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// Marks the record dead, then takes one of two paths: outside career mode the animal leaves the
// auto-attack list and AI_AnimalsInstantiate runs, while in career the death goes to the level's
// tasks. Both paths then restore the normal view, and the win is tested last.
void GameManager::EnemyOnDeath(EnemyDetails* ED) {
    // A death without a record, or one already counted, changes nothing.
    if (!ED || !ED->IsEnemyAlive) {
        engine::LogDebug("EnemyOnDeath: {}; nothing counted",
                         ED ? ED->name() + " was already counted" : "no enemy record");
        return;
    }
    SetActive(StopAutoAttackbtn, false);
    DeathEnemy = &ED->gameObject();
    // This flag is what stops a second report of the same death at the top of the method, so it
    // has to be cleared before anything is counted.
    ED->IsEnemyAlive = false;
    services::hunt_record::CountHunt(ED->EnemyName);  // the info box's hunt milestones
    if (auto* marker = ED->gameObject().GetComponent<engine::ui::MinimapMarker>())
        engine::world().Destroy(marker);
    // All ticks go off here and the loop below lights those of completed tasks again, so a tick
    // left from elsewhere does not survive.
    for (const auto& tick : TaskCompletedTick) SetActive(tick, false);
    const bool career = engine::prefs().GetInt("CurrentMode") == kCareerMode;
    if (!career) {
        std::erase_if(AutoAttackAnimals,
                      [&](const auto& a) { return a.Get() == DeathEnemy.Get(); });
        AI_AnimalsInstantiate();
    } else if (auto* level = lvlManger.Get()) {
        // Starts true and a single unreached task turns it false for good in this pass: with the
        // first of two tasks open and the second reached, it ends false. A level with no tasks
        // keeps it true.
        level->AllTaskIsCompleted = true;
        for (size_t i = 0; i < level->taskdetail.size(); ++i) {
            TaskDetail& task = level->taskdetail[i];
            task.CountDeath(ED->EnemyName);
            if (!task.Reached()) level->AllTaskIsCompleted = false;
            // Set but not cleared here, so a task once completed keeps its tick on later deaths.
            if (task.Reached()) task.IsTaskCompleted = true;
            if (task.IsTaskCompleted) SetActive(At(TaskCompletedTick, i), true);
        }
    }
    BackToNormalView();
    ShowTask();
    // Comes after ShowTask so that the panel already holds the final count when the ending begins.
    if (career && lvlManger && lvlManger->AllTaskIsCompleted) WinLevel();
}

// Reads lvlManger without a check, so the caller must have made sure there is a level, as
// EnemyOnDeath does.
void GameManager::WinLevel() {
    if (outcome_ != Outcome::Open) return;  // an ending is on its way already (the tower)
    if (lvlManger->HaveEndCutScene)
        DelayPlayEndingCutScene(true);
    else
        CareerLevelComplete();
}

// Whatever view a kill happened in (an auto-attack chase included), play goes on as normal.
void GameManager::BackToNormalView() {
    if (auto* lion = playercontroller.Get()) {
        SetActive(lion->AutoAttackTrigger, false);
        SetActive(lion->NormalAttackTrigger, true);
        // Switching the double off hands the lion's body back to the player through
        // LionDouble::OnDisable.
        if (IsAutoAttackActivated) SetActive(lion->LionAIObject, false);
        SetActive(lion->Auto_AttackCamera, false);
    }
    SetActive(MiniMapCanvas, true);
    if (auto* camera = followCamera.Get()) camera->gameObject().SetActive(true);
    SetActive(MainGameUI, true);
    SetActive(CutScneUI, false);
}

// Hides every row first, then fills those from taskcount on. With taskcount 1 and three tasks,
// rows 1 and 2 show and row 0 stays hidden.
void GameManager::ShowTask() {
    if (engine::prefs().GetInt("CurrentMode") != kCareerMode || !lvlManger) return;
    for (const auto& row : TaskMainObjects) SetActive(row, false);
    const auto& tasks = lvlManger->taskdetail;
    // A negative taskcount is raised to 0 before the cast; as a size_t it would become huge and no
    // row would show.
    for (size_t i = static_cast<size_t>(std::max(taskcount, 0)); i < tasks.size(); ++i) {
        if (i >= TaskMainObjects.size()) {
            engine::LogWarn("ShowTask: the task panel has no row {} for this level's tasks", i);
            break;
        }
        SetActive(TaskMainObjects[i], true);
        if (auto* label = At(TargetTaskText, i))
            label->SetText("/ " + std::to_string(tasks[i].EnemyRequired));
        if (auto* image = At(TargetImages, i)) {
            image->SetSprite(tasks[i].TargetImg);
            // The marker shape is derived from the same sprite as the image, so the two have to be
            // set together.
            if (engine::GameObject* corner = image->gameObject().Find("Shape"))
                if (auto* mark = corner->GetComponent<engine::ui::ShapeMark>())
                    mark->shape = MarkerShapeFor(tasks[i].TargetImg);
        }
        if (auto* label = At(TaskAchievedText, i))
            label->SetText(std::to_string(tasks[i].TotalEnemyDead));
    }
}

void GameManager::TaskPanelOpenClose() {
    ButtonSound();
    if (IsTaskOpen)
        CloseTaskPanel();
    else
        OpenTaskPanel();
}

// Also called by FinishClosingTaskPanel, so it must work on a panel that is already open. Without
// a level or tasks it leaves the panel and IsTaskOpen untouched.
void GameManager::OpenTaskPanel() {
    if (!lvlManger || lvlManger->taskdetail.empty()) return;
    IsTaskOpen = true;
    if (auto* image = TaskBtnImg.Get(); image && !TaskBtnsprite.empty())
        image->SetSprite(TaskBtnsprite[0]);
    SetActive(TaskPanel, true);
    if (auto* tween = engine::ui::TweenOf(TaskPanel)) tween->PlayForward();
    if (levelIndex != kTutorialLevel) {
        // The old timer is stopped first, or it would close the panel early: opened at 0 s and
        // again at 4 s, the panel should close at 9 s, not at 5 s.
        StopSequence(autoClose_);
        autoClose_ = StartSequence(CloseTaskPanelLater());
    }
}

engine::Sequence GameManager::CloseTaskPanelLater() {
    co_await engine::Wait(kTaskPanelOpenSeconds);
    CloseTaskPanel();
}

// Only starts the closing. The panel object stays on while its tween runs backwards, and
// FinishClosingTaskPanel switches it off half a second later.
void GameManager::CloseTaskPanel() {
    IsTaskOpen = false;
    if (auto* image = TaskBtnImg.Get(); image && TaskBtnsprite.size() > 1)
        image->SetSprite(TaskBtnsprite[1]);
    if (auto* tween = engine::ui::TweenOf(TaskPanel)) tween->PlayBackwards();
    StartSequence(FinishClosingTaskPanel());
}

engine::Sequence GameManager::FinishClosingTaskPanel() {
    co_await engine::Wait(kTaskPanelCloseSeconds);
    // The flag is read after the wait because the button may have been pressed meanwhile;
    // switching the panel off then would hide one the player has just opened.
    if (IsTaskOpen)
        OpenTaskPanel();  // reopened while it was closing
    else
        SetActive(TaskPanel, false);
}

void GameManager::ShowObjectiveMessage(const std::string& message) {
    if (auto* label = ObjectiveMessage.Get()) label->SetText(message);
    SetActive(ObjectivePanel, true);
}

// Restores normal game speed, then reaches closeObjective by one of two routes: the callback
// handed to the interstitial, or directly when that call returns false.
void GameManager::ObjectiveCloseBtn() {
    engine::gameTime().timeScale = 1.0f;
    SetActive(ObjectivePanel, false);
    if (!long_lived::ShowInterstitialAfterBuffer(this, [this] { closeObjective(); }))
        closeObjective();
}

void GameManager::closeObjective() {
    SetActive(MainGameUI, true);
    SetActive(MiniMapCanvas, true);
    SetActive(CutScneUI, false);
    // This is a toggle, so it opens the task panel only if IsTaskOpen is false at this point. It
    // also plays the button sound.
    TaskPanelOpenClose();
    // The rival is released here rather than at level start, so it gains no lead while the
    // objective is being read.
    if (auto* rival = lvlManger ? lvlManger->Rival.Get() : nullptr) rival->Go();
    if (lvlManger && lvlManger->HaveTutorial) {
        if (auto* tutorial = lvlManger->Tutorialscpt.Get())
            tutorial->OpenTutorialNumber(0);
        else
            engine::LogWarn("level {}: it asks for a tutorial but has none", levelIndex);
    }
    StartSequence(PreloadInterstitialLater());
}

engine::Sequence GameManager::PreloadInterstitialLater() {
    co_await engine::Wait(kInterstitialPreloadDelay);
    long_lived::RequestInterstitial(false);
}
