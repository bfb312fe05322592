#pragma once
// The record on the lion object: its attack volumes, its double and camera for the
// auto-attack, its special-power effects and its sounds.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleEffect;
}  // namespace engine

class NewPlayerController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> LionAIObject;
    engine::Ref<engine::GameObject> NormalAttackTrigger;
    engine::Ref<engine::GameObject> SpecialAttackTrigger;
    engine::Ref<engine::GameObject> AutoAttackTrigger;
    engine::Ref<engine::GameObject> Auto_AttackCamera;
    std::vector<engine::Ref<engine::ParticleEffect>> SpecialAttackParticles;
    std::vector<engine::Ref<engine::AudioSource>> PlayerAudioSource;
    bool IsPlayerAlive = false;
    // What hurt the lion last, for the fail screen: "shot" while a hunter's bullet lands,
    // "fight" otherwise.
    std::string lastHurtBy = "fight";

    void Start() override;
    void UpdatePlayerAudioSource(float SoundNum);
};
