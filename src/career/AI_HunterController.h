#pragma once
// An armed hunter: walks its waypoint path with the gun on its back, turns on the lion that
// comes inside its alert radius (the agent's stopping distance), runs at it, stops once the
// path to it is shorter than its attack distance and fires a homing bullet at most once per
// cooldown. The lion's strikes (GameManager) bring its health down; at 0 it plays its death
// and does nothing more.
#include <string>
#include <vector>

#include "career/VolumeContacts.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class NavAgent;
class ParticleEffect;
class Transform;
class WaypointMover;
}  // namespace engine

class AI_HunterController : public engine::Component {
  public:
    bool isalive = true;
    int Health = 15;
    bool IsOntrigger = false;         // the lion's normal attack volume touches the hunter
    bool IsOnspecialtrigger = false;  // ... its special attack volume
    float MinimumDistanceForAttack = 10.0f;
    float fireCooldown = 5.0f;                         // game seconds between two shots
    float lastFireTime = 0.0f;                         // game clock of the last shot
    std::vector<engine::Ref<engine::GameObject>> Gun;  // [0] held ready, [1] on the back
    std::string Bullet;                                // bullet template
    engine::Ref<engine::ParticleEffect> BulletMuzzelFlash;
    engine::Ref<engine::GameObject> BulletInstpos;  // the muzzle
    engine::Ref<engine::GameObject> bullet;         // the last bullet fired
    engine::AudioClipRef AC;                        // looping fire sound
    engine::Ref<engine::GameObject> Target;
    // Health points a bullet of this hunter takes from the lion.
    float BulletDamage = 6.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

    void AlertCheck();
    void StartFiring();
    void De_Active();
    void FireBullet();
    void PlayFireAudio();
    void StopFireAudio();
    void ActiveDeathAnimation();

    // Brings the two contact flags up to date with the volumes touching the hunter now.
    void RefreshTriggerFlags();

  private:
    // The lion in use, or the protected partner when she is nearer; nothing once fallen.
    engine::GameObject* Lion() const;
    void TurnToLion(const engine::GameObject& lion);
    void SetAnimation(bool walk, bool idle, bool run, bool firing, bool damage);
    void ShowGunReady(bool ready);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::NavAgent> agent_;
    engine::Ref<engine::AudioSource> audio_;
    engine::Ref<engine::WaypointMover> mover_;
    VolumeContacts contacts_;
    bool alerted_ = false;  // has the lion in sight (its sight is cued once per sighting)
};
