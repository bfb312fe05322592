/*
 * Builds the opponents of a career level: hunters, towers and the bullets hunters fire. Each
 * builder puts together a small tree of objects, gives the script at its root the parts it will
 * drive, and returns that root. A hunter knows his bullet only by its template name, so the
 * templates must be registered before he first shoots. A tower is made whole and in pieces at
 * once, with the pieces hidden and held still inside it.
 */
#include "scenes/career/OpponentFactory.h"
#include "core/MarkerShapes.h"

#include "career/AI_HunterController.h"
#include "career/BulletTarget.h"
#include "career/CombatClips.h"
#include "career/Destroyer.h"
#include "career/DestructionScpt.h"
#include "career/EnemyDetails.h"
#include "career/TowerTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/WaypointMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"

namespace {

constexpr float kHunterRadius = 0.4f;
constexpr float kHunterHeight = 1.8f;
// In front of the hunter and clear of his own body, so a new bullet touches nothing.
constexpr glm::vec3 kMuzzle{0.15f, 1.45f, 0.9f};
constexpr float kBulletRadius = 0.15f;
constexpr float kTowerZoneMargin = 1.0f;  // the contact zone reaches this far round the tower
constexpr int kChunksAcross = 2;
constexpr int kChunksUp = 3;
constexpr float kChunkFill = 0.96f;  // pieces a little apart, so nothing overlaps when loose
constexpr float kChunkMass = 40.0f;

// Any other word, a misspelt one included, gives the back-and-forth walk.
engine::WaypointLoop LoopOf(const std::string& loop) {
    if (loop == "once") return engine::WaypointLoop::Once;
    if (loop == "loop") return engine::WaypointLoop::Loop;
    return engine::WaypointLoop::PingPong;
}

// The gun ready in his hands and the one on his back: which is on tells the renderer how the
// "Hunter" model holds its rifle.
engine::GameObject* AddGun(engine::World& world, engine::GameObject* hunter,
                           const std::string& name, bool active) {
    engine::GameObject* gun = world.CreateObject(name, hunter);
    gun->SetActive(active);
    return gun;
}

void AddBody(engine::GameObject* hunter) {
    auto* body = hunter->AddComponent<engine::CapsuleCollider>();
    body->radius = kHunterRadius;
    body->height = kHunterHeight;
    // Half the height up, at 0.9, so the capsule reaches from his feet at 0 to 1.8.
    body->center = {0.0f, kHunterHeight * 0.5f, 0.0f};
}

void AddLegs(engine::GameObject* hunter, const HunterPlacement& p) {
    // Two components can move him, each with its own pace: the agent at the run speed and the
    // WaypointMover at the walk speed.
    auto* agent = hunter->AddComponent<engine::NavAgent>();
    agent->speed = p.runSpeed;
    agent->radius = kHunterRadius;
    agent->height = kHunterHeight;
    // The stopping distance is the alert radius; the hunter stops himself to shoot.
    agent->stoppingDistance = p.alertRadius;
    // He does not slow down on nearing his goal, and the agent does not turn him along its path:
    // his facing is left to other code.
    agent->autoBraking = false;
    agent->updateRotation = false;
    // A hunter without a path gets no mover at all.
    if (p.path.empty()) return;
    auto* mover = hunter->AddComponent<engine::WaypointMover>();
    mover->points = p.path;
    mover->speed = p.walkSpeed;
    mover->loop = LoopOf(p.loop);
}

engine::GameObject* AddChunk(engine::World& world, engine::GameObject* tower, int index,
                             const glm::vec3& at, const glm::vec3& size) {
    engine::GameObject* chunk =
        world.CreateObject("TowerChunk (" + std::to_string(index) + ")", tower);
    chunk->transform().SetLocalPosition(at);
    auto* looks = chunk->AddComponent<engine::MeshRenderer>();
    looks->model = "TowerChunk";
    looks->size = size;
    looks->visible = false;  // the whole tower is drawn until it breaks
    // The collider has the size of the drawn piece, so what falls matches what is seen.
    chunk->AddComponent<engine::BoxCollider>()->size = size;
    auto* body = chunk->AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity and pushes leave the piece in its place until it is released.
    body->isKinematic = true;
    body->mass = kChunkMass;
    chunk->AddComponent<Destroyer>();
    return chunk;
}

void AddChunks(engine::World& world, engine::GameObject* tower, DestructionScpt& script,
               const glm::vec3& size) {
    // A tower 4 by 9 by 4 is cut into 12 cells of 2 by 3 by 2. The first centre is at (-1, 1.5,
    // -1): x and z are measured from the tower's middle, y from the ground. Each piece is then
    // 1.92 by 2.88 by 1.92.
    const glm::vec3 cell{size.x / kChunksAcross, size.y / kChunksUp, size.z / kChunksAcross};
    int index = 0;
    for (int y = 0; y < kChunksUp; ++y)
        for (int x = 0; x < kChunksAcross; ++x)
            for (int z = 0; z < kChunksAcross; ++z) {
                const glm::vec3 at{(x + 0.5f) * cell.x - size.x * 0.5f, (y + 0.5f) * cell.y,
                                   (z + 0.5f) * cell.z - size.z * 0.5f};
                engine::GameObject* chunk = AddChunk(world, tower, index++, at, cell * kChunkFill);
                // Stored layer by layer from the bottom up, in the same order as the numbers in
                // the names.
                script.Chunks.emplace_back(chunk->GetComponent<engine::Rigidbody>());
            }
}

}  // namespace

engine::GameObject* CreateHunter(engine::World& world, const HunterPlacement& p,
                                 engine::GameObject* parent) {
    engine::GameObject* hunter = world.CreateObject(p.name, parent);
    hunter->tag = "Enemy";
    hunter->transform().SetPosition(p.position);
    hunter->transform().SetEulerAngles({0.0f, p.heading, 0.0f});
    hunter->AddComponent<engine::MeshRenderer>()->model = "Hunter";
    hunter->AddComponent<engine::Animator>()->SetBool("iswalk", true);
    AddBody(hunter);
    AddLegs(hunter, p);
    auto* audio = hunter->AddComponent<engine::AudioSource>();
    audio->loop = true;
    // Muted from the start, so the looping source is not heard until something unmutes it.
    audio->mute = true;
    auto* ai = hunter->AddComponent<AI_HunterController>();
    ai->Health = p.health;
    ai->MinimumDistanceForAttack = p.attackDistance;
    ai->BulletDamage = p.bulletDamage;
    ai->Bullet = kBulletTemplate;
    ai->AC = CombatClips::HunterGunfire();
    // The order matters: first the gun in his hands, switched off, then the one on his back,
    // switched on. He therefore starts with the rifle carried, to go with the walk set above.
    ai->Gun = {AddGun(world, hunter, "GunReady", false), AddGun(world, hunter, "GunCarried", true)};
    engine::GameObject* muzzle = world.CreateObject("Muzzle", hunter);
    // A local position, so the muzzle turns with the hunter and stays in front of him.
    muzzle->transform().SetLocalPosition(kMuzzle);
    auto* flash = muzzle->AddComponent<engine::ParticleEffect>();
    flash->kind = "muzzleflash";
    flash->duration = 0.1f;
    // The flash must not go off when the hunter appears; the AI is given it below to play itself.
    flash->playOnEnable = false;
    ai->BulletInstpos = muzzle;
    ai->BulletMuzzelFlash = flash;
    auto* record = hunter->AddComponent<EnemyDetails>();
    record->EnemyName = p.enemyName;
    auto* marker = hunter->AddComponent<engine::ui::MinimapMarker>();
    marker->icon = "Hunter";
    marker->color = {1.0f, 0.6f, 0.1f, 1.0f};
    marker->shape = MarkerShapeFor("Hunter");
    return hunter;
}

engine::GameObject* CreateTower(engine::World& world, const TowerPlacement& p,
                                engine::GameObject* parent) {
    engine::GameObject* tower = world.CreateObject("Tower", parent);
    tower->transform().SetPosition(p.position);
    tower->transform().SetEulerAngles({0.0f, p.heading, 0.0f});
    auto* looks = tower->AddComponent<engine::MeshRenderer>();
    looks->model = "Tower";
    looks->size = p.size;
    tower->AddComponent<EnemyDetails>()->EnemyName = "Tower";
    auto* script = tower->AddComponent<DestructionScpt>();
    script->Health = p.health;

    // Body and zone are separate children because one blocks and the other only senses contact.
    engine::GameObject* body = world.CreateObject("TowerBody", tower);
    auto* solid = body->AddComponent<engine::BoxCollider>();
    solid->size = p.size;
    solid->center = {0.0f, p.size.y * 0.5f, 0.0f};
    // Only the solid box is listed; the zone's collider is not.
    script->AllColiders.emplace_back(solid);

    engine::GameObject* zone = world.CreateObject("TowerTrigger", tower);
    auto* reach = zone->AddComponent<engine::BoxCollider>();
    reach->isTrigger = true;
    // The margin counts on both sides, hence twice: a tower 4 wide gets a zone 6 wide, of the same
    // height. It has to stand out from the solid box, which keeps others from coming any closer.
    reach->size = p.size + glm::vec3(2.0f * kTowerZoneMargin, 0.0f, 2.0f * kTowerZoneMargin);
    reach->center = {0.0f, p.size.y * 0.5f, 0.0f};
    zone->AddComponent<TowerTrigger>();

    AddChunks(world, tower, *script, p.size);
    return tower;
}

engine::GameObject* CreateBullet(engine::World& world, engine::GameObject* parent) {
    engine::GameObject* bullet = world.CreateObject("Bullet", parent);
    auto* looks = bullet->AddComponent<engine::MeshRenderer>();
    looks->model = "Bullet";
    // The drawn size is a diameter, 0.3, to match the sphere's radius of 0.15.
    looks->size = glm::vec3(2.0f * kBulletRadius);
    auto* sphere = bullet->AddComponent<engine::SphereCollider>();
    // A trigger reports what it touches without pushing it.
    sphere->isTrigger = true;
    sphere->radius = kBulletRadius;
    bullet->AddComponent<BulletTarget>();
    bullet->AddComponent<Destroyer>();
    return bullet;
}

void RegisterOpponentTemplates(engine::SceneManager& scenes) {
    // The name must be the one CreateHunter gives the AI. CreateBullet already takes the world and
    // a parent, so it is passed as it is.
    scenes.RegisterTemplate(kBulletTemplate, CreateBullet);
}
