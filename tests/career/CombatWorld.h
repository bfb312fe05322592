#pragma once
// The small career play of the fight tests (the hunters and tower of a level record, no level
// script), with the lion's strikes at hand.
#include <string>
#include <utility>

#include "career/AI_HunterController.h"
#include "career/CareerLevelData.h"
#include "career/NewPlayerController.h"
#include "career/SmallPlay.h"
#include "platform/animal/AnimalController.h"
#include "platform/object/GameObject.h"

namespace combat_test {

// A hunter that stands where it is put and never turns on the lion by itself.
inline HunterPlacement StandingHunter(const std::string& name, glm::vec3 at, int health = 15) {
    HunterPlacement h;
    h.name = name;
    h.position = at;
    h.health = health;
    h.alertRadius = 0.0f;
    return h;
}

struct CombatWorld : career_test::SmallPlay {
    explicit CombatWorld(CareerLevelData data) : SmallPlay(std::move(data), Script::Without) {}

    engine::AnimalController& animal() { return *lion->GetComponent<engine::AnimalController>(); }
    NewPlayerController& lionRecord() { return *lion->GetComponent<NewPlayerController>(); }
    AI_HunterController& Hunter(const std::string& name) {
        return *Find("Hunters/" + name)->GetComponent<AI_HunterController>();
    }
    // Puts the lion somewhere else at once, facing +Z.
    void PlaceLion(glm::vec3 at) {
        lion->transform().SetPosition(at);
        lion->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // Strikes as often as the lion can, letting the volumes catch up in between.
    void Strike(int times) {
        for (int i = 0; i < times; ++i) {
            h.StepSeconds(0.7f);
            animal().Strike();
        }
        h.StepFrames(1);
    }
    // The special volume on (as a power does), then the special strike.
    void SpecialStrike() {
        engine::GameObject* special = lionRecord().SpecialAttackTrigger.Get();
        engine::GameObject* normal = lionRecord().NormalAttackTrigger.Get();
        special->SetActive(true);
        normal->SetActive(false);
        h.StepFrames(2);
        animal().SpecialStrike();
        special->SetActive(false);
        normal->SetActive(true);
        h.StepFrames(1);
    }
};

}  // namespace combat_test
