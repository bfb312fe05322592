#pragma once
// The level record on each career level object: where the lion starts, the objective texts,
// the task targets and tasks, and the level's own sounds.
#include <string>
#include <vector>

#include "career/TaskDetail.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class MeshRenderer;
}  // namespace engine

class RivalRacer;
class TutorialScpt;

class LevelManager_CareerMode : public engine::Component {
  public:
    // The record of the level being played. It is set when a level object is switched on,
    // not when it is created: every level object of the play scene is created with it.
    static inline engine::Ref<LevelManager_CareerMode> instance;

    engine::Ref<engine::GameObject> PlayerSpawnPos;
    std::vector<std::string> Objective;
    float CameraY_Axis = 0.0f;
    float CameraX_Axis = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> TaskObjects;
    bool HaveStartCutScene = false;
    engine::Ref<engine::GameObject> StartCutScene;
    bool HaveEndCutScene = false;
    engine::Ref<engine::GameObject> EndCutScene;
    int ShowMessageIndex = 0;
    bool AllTaskIsCompleted = false;
    std::vector<TaskDetail> taskdetail;
    bool NeedRequiredEnemies = false;
    std::vector<engine::Ref<engine::GameObject>> RequiredAnimals;
    int howmanyobjectsneed = 0;
    bool IfNeedPlayerOff = false;
    bool HaveTutorial = false;
    std::vector<engine::Ref<engine::AudioSource>> LevelsAudioSource;
    engine::Ref<engine::MeshRenderer> CutScenePlayerMeshRender;  // optional
    engine::Ref<TutorialScpt> Tutorialscpt;
    // The partner this level asks the lion to protect, if any.
    engine::Ref<engine::GameObject> ProtectedPartner;
    // The lion racing the player, if any: it starts when the play is handed over.
    engine::Ref<RivalRacer> Rival;

    void OnEnable() override;
    void Start() override;

    // The cutscenes: a starting one before the objective, an ending one before the win.
    void StartingCutScenestart();
    void StartingCutSceneEnd();
    void EndingCutScenestart(bool FaderNeed);

    // The objective text at ShowMessageIndex, or " " past the last one.
    std::string ShowMessage() const;
    // Shows the next objective text in the play controller's objective panel.
    void ObjectivePanelOpen();
    void UpdateLevelsAudioSource(float SoundNum);

    // Takes a target out of TaskObjects, keeping the order of the others.
    void RemoveTaskObject(const engine::GameObject* object);

  private:
    engine::Sequence DelayStartingCutScenestart();
    engine::Sequence DelayStartingCutSceneEnd();
    engine::Sequence DelayEndingCutScenestart(bool FaderNeed);
    void SwitchTaskObjects(bool on, size_t count);
    void ShowCutSceneView(const engine::Ref<engine::GameObject>& cutscene);

    bool startEnding_ = false;  // the starting cutscene's end has begun
};
