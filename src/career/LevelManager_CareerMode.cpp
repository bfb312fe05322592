#include "career/LevelManager_CareerMode.h"

#include <algorithm>

#include "career/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

void LevelManager_CareerMode::OnEnable() {
    instance = this;
}

void LevelManager_CareerMode::Start() {
    if (HaveStartCutScene) {
        // Opening cutscenes come with the level scripting; until then the level opens plainly.
        engine::LogWarn(
            "{}: this level asks for an opening cutscene, which is not available; "
            "opening its objective instead",
            name());
    }
    ObjectivePanelOpen();
    if (auto* gm = GameManager::instance.Get()) gm->SetCameraAxis();
    UpdateLevelsAudioSource(engine::prefs().GetFloat("Sound"));
}

std::string LevelManager_CareerMode::ShowMessage() const {
    if (ShowMessageIndex >= 0 && ShowMessageIndex < static_cast<int>(Objective.size()))
        return Objective[static_cast<size_t>(ShowMessageIndex)];
    return " ";
}

void LevelManager_CareerMode::ObjectivePanelOpen() {
    if (ShowMessageIndex >= static_cast<int>(Objective.size())) return;
    GameManager* gm = GameManager::instance.Get();
    if (!gm) {
        engine::LogWarn("{}: no play controller to show the objective", name());
        return;
    }
    gm->ShowObjectiveMessage(ShowMessage());
    ++ShowMessageIndex;
}

void LevelManager_CareerMode::UpdateLevelsAudioSource(float SoundNum) {
    for (const auto& source : LevelsAudioSource)
        if (auto* s = source.Get()) s->volume = SoundNum;
}

void LevelManager_CareerMode::RemoveTaskObject(const engine::GameObject* object) {
    std::erase_if(TaskObjects, [object](const engine::Ref<engine::GameObject>& ref) {
        return ref.Get() == object;
    });
}

SAVANNA_REGISTER(LevelManager_CareerMode) {
    r.Instance([] {
         return LevelManager_CareerMode::instance.Get();
     }).SAVANNA_OP(ObjectivePanelOpen);
}
