/*
 * Handles the player's first arrival at a checkpoint, from the sound and the next object to the
 * carried prey and the death record, and ends by switching the checkpoint off.
 */
#include "career/NextObjectOpen.h"

#include "career/CarriedPrey.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LionMeal.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Effects.h"

void NextObjectOpen::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Player") || reached) return;
    engine::GameObject* checkpoint = gameObject().parent();
    if (!checkpoint) {
        engine::LogWarn("{}: a checkpoint trigger needs the checkpoint as its parent", name());
        return;
    }
    // Set only once the parent is known, so a trigger without one stays unreached. RivalRacer
    // reads this flag to tell whether the lion came first.
    reached = true;
    if (auto* source = CheckPointAS.Get()) {
        source->clip = CheckPointClip;
        source->Stop();
        source->Play();
    }
    engine::SetActive(NextObject, true);
    if (IsMeat) LionMeal::Begin(other);
    CarriedPrey::DropAt(other, *checkpoint);
    if (auto* gm = GameManager::instance.Get())
        gm->EnemyOnDeath(checkpoint->GetComponent<EnemyDetails>());
    if (auto* marker = checkpoint->GetComponent<engine::ui::MinimapMarker>())
        engine::world().Destroy(marker);
    // Comes last because this trigger is a child of the checkpoint and goes inactive with it.
    checkpoint->SetActive(false);
}
