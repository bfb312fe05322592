/*
 * Runs a career level's opening, its objective texts and its ending. Start either begins the
 * starting cutscene or opens the first objective at once; when that cutscene ends, the cameras and
 * the lion are handed back and the objective opens then. The cutscene methods start sequences that
 * swap the view after a wait, reaching the cameras, HUD and lion through GameManager::instance.
 * ShowMessageIndex carries the place in the objective texts from one call to the next.
 */
#include "career/LevelManager_CareerMode.h"

#include <algorithm>

#include "career/GameManager.h"
#include "career/TutorialScpt.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/animal/LionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace {
constexpr float kCutSceneCutDelay = 0.25f;  // game seconds into the fade before the first shot
constexpr float kCutSceneEndDelay = 0.5f;   // game seconds into the fade back to the play
constexpr float kEndingFadeWait = 1.1f;

// The player's keys steer the lion only outside cutscenes: from the fade into one to the
// fade back to the play, held keys leave it where it stands.
void SteerLion(GameManager* gm, bool on) {
    engine::GameObject* lion = gm ? gm->CurrentPlyer.Get() : nullptr;
    if (auto* steering = lion ? lion->GetComponent<engine::LionController>() : nullptr)
        steering->SetEnabled(on);
}

}  // namespace

void LevelManager_CareerMode::OnEnable() {
    instance = this;
}

void LevelManager_CareerMode::Start() {
    GameManager* gm = GameManager::instance.Get();
    if (auto* mesh = CutScenePlayerMeshRender.Get(); mesh && gm) {
        // The saved choice may not fit the material list; an index outside it leaves the mesh with
        // the material it has.
        const int lion = engine::prefs().GetInt("CurrentLions");
        if (lion >= 0 && lion < static_cast<int>(gm->LionMaterial.size()))
            mesh->materialIndex = gm->LionMaterial[static_cast<size_t>(lion)];
    }
    // Found before the objective opens, because GameManager::closeObjective uses it to open
    // tutorial 0.
    if (HaveTutorial) Tutorialscpt = gameObject().GetComponent<TutorialScpt>();
    if (HaveStartCutScene && StartCutScene) {
        StartingCutScenestart();
    } else {
        if (HaveStartCutScene)
            engine::LogWarn("{}: its starting cutscene is missing; opening the objective", name());
        ObjectivePanelOpen();
        if (gm) gm->SetCameraAxis();
    }
    UpdateLevelsAudioSource(engine::prefs().GetFloat("Sound"));
}

void LevelManager_CareerMode::StartingCutScenestart() {
    StartSequence(DelayStartingCutScenestart());
}

void LevelManager_CareerMode::StartingCutSceneEnd() {
    if (startEnding_) return;  // a skip and the last shot both end it: once
    // Set before the sequence starts, so a second call during its wait returns at once. Nothing
    // here resets it, so the starting cutscene ends once per level object.
    startEnding_ = true;
    StartSequence(DelayStartingCutSceneEnd());
}

void LevelManager_CareerMode::EndingCutScenestart(bool FaderNeed) {
    StartSequence(DelayEndingCutScenestart(FaderNeed));
}

engine::Sequence LevelManager_CareerMode::DelayStartingCutScenestart() {
    GameManager* gm = GameManager::instance.Get();
    SteerLion(gm, false);
    // The cutscene plays with all task objects on; its end switches them off and brings back only
    // the first howmanyobjectsneed.
    SwitchTaskObjects(true, TaskObjects.size());
    if (gm) {
        engine::SetActive(gm->CutScneUI, true);
        gm->RunFader();
    }
    co_await engine::Wait(kCutSceneCutDelay);
    ShowCutSceneView(StartCutScene);
}

engine::Sequence LevelManager_CareerMode::DelayStartingCutSceneEnd() {
    GameManager* gm = GameManager::instance.Get();
    if (gm) {
        gm->SetCameraAxis();
        engine::SetActive(gm->CutScneUI, true);
        gm->RunFader();
    }
    co_await engine::Wait(kCutSceneEndDelay);
    // Looked up again because the controller may have gone during the wait, which would leave the
    // earlier pointer dangling.
    gm = GameManager::instance.Get();
    SwitchTaskObjects(false, TaskObjects.size());
    if (gm) {
        // Undoes the camera and lion part of ShowCutSceneView. The HUD and minimap stay off until
        // the player closes the objective panel.
        if (auto* camera = gm->followCamera.Get()) camera->gameObject().SetActive(true);
        engine::SetActive(gm->Main_Camera, true);
        engine::SetActive(gm->CurrentPlyer, true);
        SteerLion(gm, true);
    }
    // Only the task objects that exist: a short list, or a target already gone, is skipped.
    SwitchTaskObjects(true, static_cast<size_t>(std::max(howmanyobjectsneed, 0)));
    engine::SetActive(StartCutScene, false);
    ObjectivePanelOpen();
}

engine::Sequence LevelManager_CareerMode::DelayEndingCutScenestart(bool FaderNeed) {
    GameManager* gm = GameManager::instance.Get();
    SteerLion(gm, false);
    SwitchTaskObjects(false, TaskObjects.size());
    if (gm) engine::SetActive(gm->CutScneUI, true);
    // Without the fader there is no wait either, and the view cuts straight to the ending.
    if (FaderNeed) {
        if (gm) gm->RunFader();
        co_await engine::Wait(kEndingFadeWait);
    }
    ShowCutSceneView(EndCutScene);
}

// Works on the first count entries, limited to the list's length. Only switching on can warn, as
// the calls that switch off pass the list's own size.
void LevelManager_CareerMode::SwitchTaskObjects(bool on, size_t count) {
    const size_t n = std::min(count, TaskObjects.size());
    if (on && count > TaskObjects.size())
        engine::LogWarn("{}: howmanyobjectsneed is {} but the level has {} task objects", name(),
                        count, TaskObjects.size());
    for (size_t i = 0; i < n; ++i) engine::SetActive(TaskObjects[i], on);
}

// Hands the picture to the cutscene's shots: the play's cameras, HUD and minimap go.
void LevelManager_CareerMode::ShowCutSceneView(const engine::Ref<engine::GameObject>& cutscene) {
    if (GameManager* gm = GameManager::instance.Get()) {
        if (auto* camera = gm->followCamera.Get()) camera->gameObject().SetActive(false);
        engine::SetActive(gm->Main_Camera, false);
        // The lion is hidden when IfNeedPlayerOff is false and stays in the picture when it is
        // true.
        if (!IfNeedPlayerOff) engine::SetActive(gm->CurrentPlyer, false);
        engine::SetActive(gm->MainGameUI, false);
        engine::SetActive(gm->MiniMapCanvas, false);
    }
    if (!cutscene) {
        engine::LogWarn("{}: its cutscene object is missing", name());
        return;
    }
    engine::SetActive(cutscene, true);
}

std::string LevelManager_CareerMode::ShowMessage() const {
    if (ShowMessageIndex >= 0 && ShowMessageIndex < static_cast<int>(Objective.size()))
        return Objective[static_cast<size_t>(ShowMessageIndex)];
    return " ";
}

void LevelManager_CareerMode::ObjectivePanelOpen() {
    // Once the last text has been shown, further calls do nothing. The size is cast to int so that
    // a negative index compares as negative and not as a huge unsigned number.
    if (ShowMessageIndex >= static_cast<int>(Objective.size())) return;
    GameManager* gm = GameManager::instance.Get();
    if (!gm) {
        engine::LogWarn("{}: no play controller to show the objective", name());
        return;
    }
    gm->ShowObjectiveMessage(ShowMessage());
    // Moves on only after the text was shown, so a call that found no controller does not use one
    // up. With two texts, the calls show 0, then 1, then nothing.
    ++ShowMessageIndex;
}

void LevelManager_CareerMode::UpdateLevelsAudioSource(float SoundNum) {
    for (const auto& source : LevelsAudioSource)
        if (auto* s = source.Get()) s->volume = SoundNum;
}

void LevelManager_CareerMode::RemoveTaskObject(const engine::GameObject* object) {
    // Passing null removes the entries whose object is already gone, since their references also
    // give null.
    std::erase_if(TaskObjects, [object](const engine::Ref<engine::GameObject>& ref) {
        return ref.Get() == object;
    });
}

SAVANNA_REGISTER(LevelManager_CareerMode) {
    r.Instance([] { return LevelManager_CareerMode::instance.Get(); })
        .SAVANNA_OP(ObjectivePanelOpen)
        .SAVANNA_OP(StartingCutScenestart)
        .SAVANNA_OP(StartingCutSceneEnd)
        .SAVANNA_OP(EndingCutScenestart);
}
