/*
 * Builds the 3D part of the career scene and hands it over through GameManager and the lion's
 * NewPlayerController. The cameras come first, because BuildLion takes the follow camera from the
 * GameManager to set its target and the lion's heading. BuildCareerLevels loads the data of the
 * levels but builds objects only for the selected one, and BuildGround serves both that level and
 * free roam. WireLionToHud comes last and connects the lion's health, stamina and death events to
 * the GameManager. The lion and the level are built switched off, as are the auto-attack's double
 * and chase camera.
 */
#include "scenes/career/CareerWorldBuilder.h"

#include <algorithm>
#include <cmath>

#include "career/CameraShake.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/LionDouble.h"
#include "career/NewPlayerController.h"
#include "career/PreyNearbyCue.h"
#include "core/ControlBindings.h"
#include "core/FailCause.h"
#include "core/GameMode.h"
#include "core/SprintModeSetting.h"
#include "menu/busGarage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalAI.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AnimalState.h"
#include "platform/animal/AttackVolume.h"
#include "platform/animal/LionController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/FollowCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/registry/Registry.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Slider.h"
#include "scenes/AnimalFactory.h"
#include "scenes/career/CareerCombatBuilder.h"
#include "scenes/career/GroundProps.h"
#include "scenes/career/LevelScriptBuilder.h"
#include "services/HuntRecord.h"

namespace {

constexpr float kFollowPriority = 10.0f;
constexpr int kChaseCameraPriority = 50;  // over the follow camera while the double chases
constexpr glm::vec3 kChaseCameraOffset{1.5f, 3.2f, -6.5f};  // behind and above the lion
constexpr glm::vec4 kFireColor{1.0f, 0.55f, 0.2f, 1.0f};

// Makes a child of the parent with a trigger sphere, so the volume moves and turns with its owner.
// The centre is relative to that child, with +z ahead: radius 1.4 at z 1.3 reaches 2.7 in front of
// the lion. The tag tells kinds of attack apart, and an inactive volume waits to be switched on.
engine::GameObject* CreateTrigger(engine::World& world, engine::GameObject* parent,
                                  const std::string& name, const std::string& tag, float radius,
                                  const glm::vec3& center, bool active) {
    engine::GameObject* volume = world.CreateObject(name, parent);
    volume->tag = tag;
    auto* sphere = volume->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    sphere->center = center;
    volume->AddComponent<engine::AttackVolume>();
    volume->SetActive(active);
    return volume;
}

void AddProp(engine::World& world, engine::GameObject* parent, const GroundProp& p) {
    engine::GameObject* piece = world.CreateObject(p.model, parent);
    piece->transform().SetPosition(p.at);
    auto* looks = piece->AddComponent<engine::MeshRenderer>();
    looks->model = p.model;
    looks->size = p.size;
    looks->tint = p.tint;
    // Flames are added before the solid check below, so a fire that does not block the way still
    // burns.
    if (p.fire) {
        auto* flames = piece->AddComponent<engine::ParticleEffect>();
        flames->kind = "fire";
        flames->color = kFireColor;
        flames->loop = true;
    }
    // A prop that is not solid ends here without a collider, so bodies pass through it.
    if (!p.solid) return;
    auto* box = piece->AddComponent<engine::BoxCollider>();
    box->size = p.size;
    // The box is centred half its height up, because a prop's position is at its foot: a rock 2
    // high gets its centre at 1 and spans 0 to 2.
    box->center = {0.0f, p.size.y * 0.5f, 0.0f};
}

// The level's own time of day; without one the renderer's afternoon stays.
void AddLight(engine::World& world, engine::GameObject* parent, const SceneryData& scenery) {
    // A level that sets only one of the grass values still needs the light object, since
    // SceneryLight carries them in the environment too.
    if (scenery.light.empty() && !scenery.grassDry && !scenery.grassGreen) return;
    engine::GameObject* sky = world.CreateObject("Daylight", parent);
    sky->AddComponent<engine::render::SceneLight>()->environment = SceneryLight(scenery);
}

// Each kind as this level plays it (its own tuning over animals.json's).
void ApplyLevelTuning(engine::GameObject& animal, const CareerLevelData& data,
                      const std::string& kind) {
    if (data.tuning.empty()) return;
    auto* controller = animal.GetComponent<engine::AnimalController>();
    if (!controller) return;
    // The animal's present tuning goes in as the base, so this has to run after CreateAnimal has
    // set up the controller.
    controller->tuning = LevelTuning(data.tuning, kind, controller->tuning);
    // The agent holds its own speed, so a changed walk speed has to be written there as well or
    // the animal would go on walking at the old one.
    if (auto* agent = animal.GetComponent<engine::NavAgent>())
        agent->speed = controller->tuning.walkSpeed;
}

// Copies the level's data into a LevelManager_CareerMode record, then adds the spawn point,
// ground, animals, opponents and script beneath one level object. The record is filled in along
// the way, and the last two steps receive it with the animal lists already in place.
engine::GameObject* BuildLevel(engine::World& world, engine::GameObject* parent,
                               const CareerLevelData& data, GameManager& gm) {
    engine::GameObject* level = world.CreateObject("Level " + std::to_string(data.index), parent);
    level->SetActive(false);
    auto* record = level->AddComponent<LevelManager_CareerMode>();
    record->Objective = data.objectives;
    record->CameraX_Axis = data.cameraXAxis;
    record->CameraY_Axis = data.cameraYAxis;
    record->HaveStartCutScene = data.haveStartCutScene;
    record->HaveEndCutScene = data.haveEndCutScene;
    record->HaveTutorial = data.haveTutorial;
    record->IfNeedPlayerOff = data.ifNeedPlayerOff;
    record->NeedRequiredEnemies = data.needRequiredEnemies;
    // A task's done flag is worked out from its counts: 0 dead of 3 required starts open, while a
    // task that requires 0 starts done.
    for (const TaskData& t : data.tasks)
        record->taskdetail.push_back(
            TaskDetail{t.number, t.dead >= t.required, t.enemyName, t.required, t.dead, t.icon});

    engine::GameObject* spawn = world.CreateObject("PlayerSpawnPos", level);
    spawn->transform().SetPosition(data.spawnPosition);
    spawn->transform().SetEulerAngles({0.0f, data.spawnHeading, 0.0f});
    record->PlayerSpawnPos = spawn;

    BuildGround(world, level, data.scenery, "career level " + std::to_string(data.index));
    engine::GameObject* animals = world.CreateObject("Animals", level);
    for (const EnemyPlacement& e : data.enemies) {
        engine::GameObject* animal = CreateAnimal(world, e.kind, e.name, e.enemyName, e.position,
                                                  e.heading, animals, e.deathStateId);
        ApplyLevelTuning(*animal, data, e.kind);
        // The two lists are independent, so one animal can be in both, in one or in neither. A
        // required animal without an enemyName is left out of RequiredAnimals.
        if (e.taskObject) record->TaskObjects.emplace_back(animal);
        if (e.requiredAnimal && !e.enemyName.empty()) record->RequiredAnimals.emplace_back(animal);
    }
    BuildLevelOpponents(world, level, *record, data);
    BuildLevelScript(world, level, *record, data, gm);
    return level;
}

// The auto-attack's side of the lion: an agent and a predator AI that stay off until the
// double (LionAIObject) is switched on, and the chase camera riding behind the lion.
void BuildLionDouble(engine::World& world, engine::GameObject& lion, NewPlayerController& record) {
    const glm::vec2 body = BodySize("Lion");
    // The agent and the AI sit on the lion itself, not on the double, so it is the lion's own body
    // that moves during an auto-attack. Both start disabled, which leaves the lion to the player's
    // steering.
    auto* agent = lion.AddComponent<engine::NavAgent>();
    agent->radius = body.x;
    agent->height = body.y;
    agent->SetEnabled(false);
    auto* ai = lion.AddComponent<engine::AnimalAI>();
    ai->role = engine::AnimalRole::Predator;
    // This AI gets a command and a target of its own, shared with no other animal here.
    ai->command = std::make_shared<engine::SharedInt>();
    ai->sharedTarget = std::make_shared<engine::SharedTarget>();
    ai->SetEnabled(false);
    engine::GameObject* twin = world.CreateObject("LionAI", &lion);
    // The double is only a switch with a link back to the lion's body; it has no mesh or collider
    // of its own.
    twin->AddComponent<LionDouble>()->body = &lion;
    twin->SetActive(false);
    record.LionAIObject = twin;
    engine::GameObject* chase = world.CreateObject("AutoAttackCamera", &lion);
    // As a child of the lion the camera keeps this offset while the lion moves and turns.
    chase->transform().SetPosition(kChaseCameraOffset);
    auto* camera = chase->AddComponent<engine::VirtualCamera>();
    camera->priority = kChaseCameraPriority;
    camera->fieldOfView = 55.0f;
    camera->lookAt = &lion;
    chase->SetActive(false);
    record.Auto_AttackCamera = chase;
}

}  // namespace

void BuildGround(engine::World& world, engine::GameObject* parent, const SceneryData& scenery,
                 const std::string& navName) {
    engine::GameObject* ground = world.CreateObject("Ground", parent);
    auto* looks = ground->AddComponent<engine::MeshRenderer>();
    looks->model = "Ground";
    looks->size = {scenery.groundSize, 1.0f, scenery.groundSize};
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->size = {scenery.groundSize, 1.0f, scenery.groundSize};
    // The floor is 1 thick and centred at -0.5, which puts its top at exactly y = 0, the height
    // the scenery stands on.
    floor->center = {0.0f, -0.5f, 0.0f};
    for (const GroundProp& p : GroundProps(scenery)) AddProp(world, ground, p);
    AddLight(world, ground, scenery);
    auto* surface = ground->AddComponent<engine::NavSurface>();
    surface->levelName = navName;
    // The navmesh geometry and the props come from the same scenery data. A change to where props
    // stand or which of them block has to reach both, or animals would path through solid pieces.
    surface->geometry = GroundNavGeometry(scenery);
}

// The saved "Sensitivity" (30 unless the player moved its slider) scales how fast the mouse
// and the stick turn the camera; "InvertY" turns its pitch the other way.
void ApplyLookSensitivity(engine::FollowCamera& follow) {
    const float saved = controls::SavedSensitivity(engine::prefs());
    // The saved value becomes a factor around the default: with 30 as default, 60 gives 2, 3 gives
    // 0.1 and is raised to 0.25, and 120 gives 4 and is cut to 3. The lower limit keeps the camera
    // turning even at a saved 0.
    const float factor = std::clamp(saved / controls::kSensitivityDefault, 0.25f, 3.0f);
    // Multiplies the camera's present values, so it must run once per camera; a second call would
    // scale them again.
    follow.degreesPerPixel *= factor;
    follow.sensitivity *= factor;
    follow.invertY = controls::SavedInvertY(engine::prefs());
}

void BuildCameras(engine::World& world, GameManager& gm) {
    engine::GameObject* main = world.CreateObject("Main Camera");
    main->AddComponent<engine::Camera>()->isMain = true;
    main->AddComponent<CameraShake>();
    gm.Main_Camera = main;
    engine::GameObject* rig = world.CreateObject("FollowCamera");
    auto* follow = rig->AddComponent<engine::FollowCamera>();
    follow->priority = kFollowPriority;
    follow->distance = 7.0f;
    follow->height = 1.6f;
    ApplyLookSensitivity(*follow);
    gm.followCamera = follow;
}

LionParts BuildLion(engine::World& world, GameManager& gm) {
    LionParts parts;
    engine::GameObject* lion = world.CreateObject("Player");
    lion->tag = "Player";
    lion->SetActive(false);  // the play start places it and switches it on
    auto* looks = lion->AddComponent<engine::MeshRenderer>();
    looks->model = "Lion";
    lion->AddComponent<engine::Animator>();
    const glm::vec2 body = BodySize("Lion");
    auto* collider = lion->AddComponent<engine::CapsuleCollider>();
    collider->radius = body.x;
    collider->height = body.y;
    collider->center = {0.0f, body.y * 0.5f, 0.0f};
    auto* animal = lion->AddComponent<engine::AnimalController>();
    // The kind's tuning replaces the whole struct, so it has to be set before the damage factor
    // below, which would otherwise be lost.
    animal->tuning = TuningFor("Lion");
    // The strength bought in the info box: x1 at the start, x2 at full strength.
    animal->tuning.damage *= services::hunt_record::StrikeDamageFactor();
    animal->SetPredator(true);
    auto* steering = lion->AddComponent<engine::LionController>();
    lion->AddComponent<SprintModeSetting>();
    lion->AddComponent<PreyNearbyCue>();
    // Without a follow camera the lion is still built, but its steering gets no heading from here.
    if (auto* camera = gm.followCamera.Get()) {
        steering->headingFrom = &camera->gameObject();
        camera->target = lion;
    }
    auto* record = lion->AddComponent<NewPlayerController>();
    // Only the normal attack's volume starts active. The special one reaches 5 ahead (4.0 at z
    // 1.0) and the automatic one 3.1 (1.8 at z 1.3); the latter carries the normal attack's tag,
    // so code that goes by tag treats the two alike.
    parts.normalAttack = CreateTrigger(world, lion, "AttackTrigger", "attacktrigger", 1.4f,
                                       {0.0f, 0.8f, 1.3f}, true);
    record->NormalAttackTrigger = parts.normalAttack;
    record->SpecialAttackTrigger = CreateTrigger(
        world, lion, "SpecialAttackTrigger", "specialattacktrigger", 4.0f, {0, 0.8f, 1.0f}, false);
    record->AutoAttackTrigger = CreateTrigger(world, lion, "AutoAttackTrigger", "attacktrigger",
                                              1.8f, {0.0f, 0.8f, 1.3f}, false);
    BuildLionDouble(world, *lion, *record);
    gm.Player = lion;
    gm.PlayerMeshRender = looks;
    // Cleared first so that the coats line up with the roster by index, without entries left from
    // before.
    gm.LionMaterial.clear();
    // Each lion of the roster plays in the coat it wears on the menu's lion panel.
    for (const busGarage& lion : LoadLionRoster()) gm.LionMaterial.push_back(lion.skin);
    parts.lion = lion;
    return parts;
}

std::vector<std::optional<CareerLevelData>> BuildCareerLevels(engine::World& world,
                                                              GameManager& gm) {
    engine::GameObject* levels = world.CreateObject("Levels");
    // The list gets its full length with empty slots, so a level's index is also its place in the
    // list, and readers must expect null for the levels that are not built.
    gm.Levels.assign(kCareerLevelCount, nullptr);
    auto data = LoadAllCareerLevels();
    // Only the level being played is built: twenty grounds full of animals would cost every
    // play their memory and their building time. Another level is another load of the scene.
    if (engine::prefs().GetInt("CurrentMode") != game_mode::kCareerMode) return data;
    const int played = engine::prefs().GetInt("LevelSelected");
    // The saved number is checked before the cast, since a negative one would turn into a huge
    // index.
    if (played < 0 || played >= kCareerLevelCount) return data;
    // A level without data leaves its slot null.
    if (const auto& level = data[static_cast<size_t>(played)])
        gm.Levels[static_cast<size_t>(played)] = BuildLevel(world, levels, *level, gm);
    return data;
}

void WireLionToHud(GameManager& gm, const LionParts& parts) {
    auto* animal = parts.lion ? parts.lion->GetComponent<engine::AnimalController>() : nullptr;
    if (!animal) return;
    GameManager* owner = &gm;
    // The bar is looked up when the event arrives, not captured now, so a missing slider is
    // skipped while the GameManager still gets the value.
    animal->healthChanged.AddListener(owner, [owner](float value) {
        owner->HealthBar(value);
        if (auto* bar = owner->HEALTHBAR.Get()) bar->SetValue(value);
    });
    animal->staminaChanged.AddListener(owner, [owner](float value) {
        owner->StaminaBar(value);
        if (auto* bar = owner->STAMINABAR.Get()) bar->SetValue(value);
    });
    // Held as a Ref and tested when the lion dies: with a record the failure names what last hurt
    // the lion, without one it falls back to the fight.
    engine::Ref<NewPlayerController> record = parts.lion->GetComponent<NewPlayerController>();
    animal->died.AddListener(owner, [owner, record] {
        owner->LevelFailedBecause(record ? record->lastHurtBy : std::string(fail_cause::kFight));
    });
}
