#include "career/DestructionScpt.h"

#include <algorithm>

#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

namespace {

constexpr int kStrikeDamage = 10;
constexpr float kSpreadSpeed = 3.0f;  // metres per second outwards of each loose piece
constexpr float kSpreadLift = 2.0f;   // ... and upwards

engine::ui::Slider* TowerSlider() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? gm->TowerHealthSlider.Get() : nullptr;
}

}  // namespace

void DestructionScpt::Start() {
    if (auto* slider = TowerSlider()) {
        slider->maxValue = static_cast<float>(Health);
        slider->SetValueWithoutNotify(static_cast<float>(Health));
    }
}

// The lion's volume may be switched off while it touches the tower (a special power): the
// tower notices here, since no exit comes for it.
void DestructionScpt::Update() {
    if (!broken_) RefreshContact();
}

void DestructionScpt::OnTriggerEnter(engine::GameObject& other) {
    contacts_.Enter(other);
    if (!broken_) RefreshContact();
}

void DestructionScpt::OnTriggerExit(engine::GameObject& other) {
    contacts_.Exit(other);
    if (!broken_) RefreshContact();
}

void DestructionScpt::RefreshContact() {
    contacts_.Prune();
    const bool touching = contacts_.Touching("attacktrigger");
    if (touching == IsTrigger) return;
    IsTrigger = touching;
    ShowSlider(touching);
}

void DestructionScpt::DecreaseTowerHealth() {
    if (broken_) return;
    RefreshContact();
    if (!IsTrigger) return;
    Health = std::max(0, Health - kStrikeDamage);
    SetSliderValue(static_cast<float>(Health));
    if (Health <= 0) Break();
}

// The special strike also lands when only the special volume reaches the tower: the normal
// volume is switched off while a special power acts.
void DestructionScpt::SpecialPowerDecreaseForPowerHealth() {
    if (broken_) return;
    RefreshContact();
    if (!IsTrigger && !contacts_.Touching("specialattacktrigger")) return;
    Health = 0;
    SetSliderValue(0.0f);
    Break();
}

void DestructionScpt::Break() {
    broken_ = true;
    SpreadChunks();
    ShowSlider(false);
    GameManager* gm = GameManager::instance.Get();
    if (!gm) {
        engine::LogWarn("{} broke with no play controller to end the level", name());
        return;
    }
    gm->DelayPlayEndingCutScene(true);
    // Its task row ticks; the ending is already on its way.
    if (auto* record = gameObject().GetComponent<EnemyDetails>()) gm->EnemyOnDeath(record);
}

void DestructionScpt::SpreadChunks() {
    const glm::vec3 centre = transform().position();
    for (const auto& ref : Chunks) {
        engine::Rigidbody* chunk = ref.Get();
        if (!chunk) continue;
        chunk->isKinematic = false;
        chunk->useGravity = true;
        glm::vec3 out = chunk->transform().position() - centre;
        out.y = 0.0f;
        if (glm::length(out) > 1e-3f) out = glm::normalize(out);
        chunk->AddForce(out * kSpreadSpeed + glm::vec3(0.0f, kSpreadLift, 0.0f),
                        engine::ForceMode::VelocityChange);
        if (auto* looks = chunk->gameObject().GetComponent<engine::MeshRenderer>())
            looks->visible = true;
    }
    for (const auto& ref : AllColiders)
        if (auto* collider = ref.Get()) collider->SetEnabled(false);
    if (auto* looks = gameObject().GetComponent<engine::MeshRenderer>()) looks->visible = false;
}

void DestructionScpt::ShowSlider(bool show) {
    if (auto* slider = TowerSlider()) slider->gameObject().SetActive(show);
}

void DestructionScpt::SetSliderValue(float value) {
    if (auto* slider = TowerSlider()) slider->SetValue(value);
}
