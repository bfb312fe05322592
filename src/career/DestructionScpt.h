#pragma once
// The hunters' tower of career level 9 (index 8). Strikes of the lion standing at it take its
// health down (its slider shows while the lion is there); at 0 it breaks, once: its pieces
// come loose and fly apart, and the level's ending begins.
#include <vector>

#include "career/VolumeContacts.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class BoxCollider;
class GameObject;
class Rigidbody;
}  // namespace engine

class DestructionScpt : public engine::Component {
  public:
    int Health = 50;
    bool IsTrigger = false;  // the lion's normal attack volume touches the tower
    std::vector<engine::Ref<engine::Rigidbody>> Chunks;
    std::vector<engine::Ref<engine::BoxCollider>> AllColiders;

    void Start() override;
    void Update() override;
    // Contacts of the tower's trigger (its own, or forwarded by its TowerTrigger child).
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

    void DecreaseTowerHealth();
    void SpecialPowerDecreaseForPowerHealth();
    void SpreadChunks();

    bool broken() const { return broken_; }

  private:
    void RefreshContact();
    void ShowSlider(bool show);
    void SetSliderValue(float value);
    void Break();

    VolumeContacts contacts_;
    bool broken_ = false;
};
