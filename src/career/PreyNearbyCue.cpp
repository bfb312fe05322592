/*
 * Measures the distance to the nearest living prey of the level at intervals and cues a caption
 * when it comes close. The near_ flag carries the state from one check to the next.
 */
#include "career/PreyNearbyCue.h"

#include <limits>

#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "ui/SoundCaptions.h"

void PreyNearbyCue::Update() {
    sinceCheck_ += engine::gameTime().deltaTime();
    if (sinceCheck_ < kCheckSeconds) return;
    // The timer starts full, so the first Update checks at once.
    sinceCheck_ = 0.0f;
    GameManager* gm = GameManager::instance.Get();
    LevelManager_CareerMode* level = gm ? gm->lvlManger.Get() : nullptr;
    if (!level) return;
    // With no living, active prey this stays at the maximum, which counts as far and rearms the
    // cue.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& ref : level->RequiredAnimals) {
        engine::GameObject* prey = ref.Get();
        auto* record = prey ? prey->GetComponent<EnemyDetails>() : nullptr;
        if (!record || !record->IsEnemyAlive || !prey->activeInHierarchy()) continue;
        nearest =
            std::min(nearest, glm::distance(prey->transform().position(), transform().position()));
    }
    // Two limits stop repeats at the edge: 14 m cues, 20 m and back is silent, 26 m and back cues
    // again.
    if (!near_ && nearest <= kNearMetres) {
        near_ = true;
        SoundCaptions::Cue(SoundCaptions::kPreyNearby);
    } else if (near_ && nearest > kFarMetres) {
        near_ = false;
    }
}
