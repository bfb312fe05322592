/*
 * Runs a hunter who follows a path until a living lion or its partner comes near, then turns on it
 * and shoots. Update drives this each frame through AlertCheck, which picks the target, measures
 * the distance and either goes on to StartFiring or returns the hunter to his path with De_Active.
 * The path mover and the navigation agent can both move him, so the mover is paused while he is
 * alerted and resumed afterwards. Trigger events only keep two contact flags up to date.
 * ActiveDeathAnimation ends it all by clearing isalive, which Update checks first.
 */
#include "career/AI_HunterController.h"

#include <cmath>

#include "career/BulletTarget.h"
#include "career/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/WaypointMover.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "ui/SoundCaptions.h"

namespace {

using engine::SetActive;

constexpr float kAimOffsetDegrees = 60.0f;  // the hunter stands side-on, clockwise from the lion
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kFlatEpsilon = 1e-10f;

// On the field and alive.
bool Standing(const engine::GameObject* body) {
    if (!body || !body->activeInHierarchy()) return false;
    auto* animal = body->GetComponent<engine::AnimalController>();
    // A body without an AnimalController cannot be dead and counts as standing.
    return !(animal && animal->isDead());
}

}  // namespace

void AI_HunterController::Awake() {
    // Components are looked up once here. Each use still checks its pointer, so a hunter lacking
    // one of them skips just that part of his behaviour.
    animator_ = gameObject().GetComponent<engine::Animator>();
    agent_ = gameObject().GetComponent<engine::NavAgent>();
    audio_ = gameObject().GetComponent<engine::AudioSource>();
    mover_ = gameObject().GetComponent<engine::WaypointMover>();
    Target = &gameObject();
}

// The agent keeps the hunter on the navmesh (his height is its own; the path mover steers on
// the ground plane): a waypoint in a prop's margin is moved onto the navmesh, where he can
// reach it.
void AI_HunterController::Start() {
    engine::WaypointMover* mover = mover_.Get();
    engine::Navigation* nav = engine::Navigation::Find();
    if (!mover || !nav) return;
    // The mover's own points are changed in place. A point for which no navmesh position is found
    // stays where it was.
    for (glm::vec3& point : mover->points)
        if (auto onMesh = nav->SamplePosition(point)) point = *onMesh;
}

void AI_HunterController::Update() {
    if (!isalive) return;
    // The flags are also refreshed here, and not only on enter and exit, so that contacts pruned
    // between events drop out.
    RefreshTriggerFlags();
    AlertCheck();
}

// The lion in use, while it is there and alive: a fallen lion is no target (the play
// controller stands the hunters down when it falls).
engine::GameObject* AI_HunterController::Lion() const {
    GameManager* gm = GameManager::instance.Get();
    engine::GameObject* lion = gm ? gm->CurrentPlyer.Get() : nullptr;
    engine::GameObject* partner = gm ? gm->ProtectedPartner.Get() : nullptr;
    // A fallen lion is cleared first, so the next check returns null when the partner is not
    // standing either.
    if (!Standing(lion)) lion = nullptr;
    if (!Standing(partner)) return lion;
    if (!lion) return partner;
    // In a level where the lion protects a partner, the hunters go for the nearer of the two.
    const glm::vec3 at = transform().position();
    // The comparison is strict, so at equal distances the lion is chosen.
    return glm::distance(at, partner->transform().position()) <
                   glm::distance(at, lion->transform().position())
               ? partner
               : lion;
}

void AI_HunterController::AlertCheck() {
    engine::GameObject* lion = Lion();
    engine::NavAgent* agent = agent_.Get();
    // With no target nothing is changed, so an alerted hunter stays as he is until he is stood
    // down from elsewhere.
    if (!lion || !agent) return;
    const float d = glm::distance(transform().position(), lion->transform().position());
    // The agent's stopping distance doubles as the range at which the hunter notices. At exactly
    // that distance neither branch runs and he keeps his present state.
    if (d < agent->stoppingDistance) {
        // The caption comes once per alert, since this branch runs every frame; De_Active clears
        // the flag for the next time.
        if (!alerted_) SoundCaptions::Cue(SoundCaptions::kHunterSeesYou);
        alerted_ = true;
        if (auto* mover = mover_.Get()) mover->Pause();
        ShowGunReady(true);
        TurnToLion(*lion);
        // The destination is set before StartFiring, which reads the agent's remaining distance to
        // decide whether to shoot.
        agent->SetDestination(lion->transform().position());
        // Running is the default while alerted; StartFiring replaces it with the firing pose in
        // the same frame when the target is close enough.
        SetAnimation(false, false, true, false, false);
        StartFiring();
    } else if (d > agent->stoppingDistance) {
        // Runs every frame while the target is out of range, so De_Active must stay harmless to
        // repeat.
        De_Active();
    }
}

// Heading towards the lion on the ground plane, plus the side-on offset; pitch and roll kept.
void AI_HunterController::TurnToLion(const engine::GameObject& lion) {
    glm::vec3 flat = lion.transform().position() - transform().position();
    flat.y = 0.0f;
    // A target directly above or below gives no direction to turn to, so the present heading is
    // kept.
    if (glm::dot(flat, flat) < kFlatEpsilon) return;
    // Heading 0 looks along +z. A lion straight along +x gives 90 degrees, and the offset makes it
    // 150.
    const float heading = glm::degrees(std::atan2(flat.x, flat.z)) + kAimOffsetDegrees;
    const glm::vec3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, heading, euler.z});
}

void AI_HunterController::StartFiring() {
    engine::NavAgent* agent = agent_.Get();
    if (!agent) return;
    // Despite its name this is the longest distance at which he fires: the remaining path must be
    // shorter than it.
    if (MinimumDistanceForAttack > agent->remainingDistance()) {
        // Sending the agent to where he already stands makes him stop to shoot.
        agent->SetDestination(transform().position());
        SetAnimation(false, false, false, true, false);
        PlayFireAudio();
        const double now = engine::gameTime().time();
        // With a cooldown of 2 and a shot at 10.0, the next comes in the first frame at or after
        // 12.0. The pose and the sound carry on in between.
        if (now - lastFireTime >= fireCooldown) {
            FireBullet();
            lastFireTime = static_cast<float>(now);
        }
    } else {
        StopFireAudio();
    }
}

void AI_HunterController::De_Active() {
    // Undoes what AlertCheck set up: the path resumes, the sound stops, the gun is put away, and
    // the agent gives up the chase by being sent to his own position.
    alerted_ = false;
    if (auto* mover = mover_.Get()) mover->Resume();
    StopFireAudio();
    ShowGunReady(false);
    if (auto* agent = agent_.Get()) agent->SetDestination(transform().position());
    SetAnimation(true, false, false, false, false);
}

void AI_HunterController::FireBullet() {
    if (auto* flash = BulletMuzzelFlash.Get()) flash->Play();
    engine::GameObject* muzzle = BulletInstpos.Get();
    // Without a muzzle object the bullet starts from the hunter himself.
    const engine::Transform& from = muzzle ? muzzle->transform() : transform();
    engine::GameObject* shot =
        engine::scenes().Instantiate(Bullet, from.position(), from.rotation());
    bullet = shot;
    // If no bullet could be made there is no caption and nothing to aim, though the flash has
    // already played.
    if (!shot) return;
    SoundCaptions::Cue(SoundCaptions::kHunterFires);
    if (auto* homing = shot->GetComponent<BulletTarget>()) {
        // The target is chosen afresh for each shot, so a bullet can go for the partner when it
        // has become the nearer one.
        homing->Target = Lion();
        homing->damage = BulletDamage;
    }
}

void AI_HunterController::PlayFireAudio() {
    engine::AudioSource* source = audio_.Get();
    // Called every frame while firing, so a sound already playing is left alone; otherwise it
    // would start over each time.
    if (!source || source->isPlaying() || !isalive) return;
    source->clip = AC;
    // StopFireAudio leaves the source muted, so it has to be unmuted before playing again.
    source->mute = false;
    source->loop = true;
    source->Play();
}

void AI_HunterController::StopFireAudio() {
    engine::AudioSource* source = audio_.Get();
    if (!source) return;
    source->mute = true;
    source->loop = true;
    source->Stop();
}

void AI_HunterController::ActiveDeathAnimation() {
    StopFireAudio();
    if (auto* a = animator_.Get()) {
        // Set directly because SetAnimation does not cover "isdeath".
        a->SetBool("iswalk", false);
        a->SetBool("idle", false);
        a->SetBool("isrun", false);
        a->SetBool("isfiring", false);
        a->SetBool("isdeath", true);
    }
    // From now on Update returns at once and PlayFireAudio refuses to start.
    isalive = false;
    // A dead hunter stands where it fell: no path, no agent steering it on.
    if (auto* mover = mover_.Get()) mover->Pause();
    if (auto* agent = agent_.Get()) agent->isStopped = true;
}

void AI_HunterController::OnTriggerEnter(engine::GameObject& other) {
    contacts_.Enter(other);
    RefreshTriggerFlags();
}

void AI_HunterController::OnTriggerExit(engine::GameObject& other) {
    contacts_.Exit(other);
    RefreshTriggerFlags();
}

void AI_HunterController::RefreshTriggerFlags() {
    // Pruned before the flags are read, so they reflect only the contacts that remain.
    contacts_.Prune();
    IsOntrigger = contacts_.Touching("attacktrigger");
    IsOnspecialtrigger = contacts_.Touching("specialattacktrigger");
}

void AI_HunterController::SetAnimation(bool walk, bool idle, bool run, bool firing, bool damage) {
    engine::Animator* a = animator_.Get();
    if (!a) return;
    // All five flags are written on every call, so the previous pose is cleared. Callers here pass
    // exactly one as true.
    a->SetBool("iswalk", walk);
    a->SetBool("idle", idle);
    a->SetBool("isrun", run);
    a->SetBool("isfiring", firing);
    a->SetBool("isdamage", damage);
}

void AI_HunterController::ShowGunReady(bool ready) {
    // The first gun object shows while he is alerted and the second while he is not. The size
    // checks allow a list with one or none.
    if (Gun.size() > 0) SetActive(Gun[0], ready);
    if (Gun.size() > 1) SetActive(Gun[1], !ready);
}

SAVANNA_REGISTER(AI_HunterController) {
    r.SAVANNA_OP(AlertCheck)
        .SAVANNA_OP(StartFiring)
        .SAVANNA_OP(De_Active)
        .SAVANNA_OP(FireBullet)
        .SAVANNA_OP(PlayFireAudio)
        .SAVANNA_OP(StopFireAudio)
        .SAVANNA_OP(ActiveDeathAnimation);
}
