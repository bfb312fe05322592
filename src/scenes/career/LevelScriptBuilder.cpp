/*
 * Builds the scripted layer of a career level: it creates scene objects from the level's data,
 * hangs components on them and wires them to one another, to the level's record and to the
 * GameManager. Checkpoints are the hub, since chains, prey deaths and the rival's path all find
 * them by name in one map, so they are built first. The tutorial and HUD builders work on the
 * canvas instead, and give up with a warning when it is absent. Clicks and deaths reach their
 * handlers through operation names given as text, which have to match exactly.
 */
#include "scenes/career/LevelScriptBuilder.h"
#include "core/MarkerShapes.h"

#include <map>

#include "career/AutoAttackMarker.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/LionessFollow.h"
#include "career/LookAt_Scpt.h"
#include "career/NextObjectOpen.h"
#include "career/OpenOnDeath.h"
#include "career/PartnerController.h"
#include "career/RivalRacer.h"
#include "career/ScriptClips.h"
#include "career/StartCutscene_Mngr.h"
#include "career/TutorialChecking.h"
#include "career/TutorialScpt.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalController.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/registry/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"
#include "scenes/AnimalFactory.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using Checkpoints = std::map<std::string, GameObject*>;

constexpr int kShotStartPriority = 0;      // the first shot's 5 takes it over the rest at once
constexpr float kPartnerPaceOfRun = 0.8f;  // a follower keeps up at this share of her run
constexpr glm::vec4 kCheckpointColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr glm::vec4 kMeatColor{0.85f, 0.25f, 0.2f, 1.0f};
constexpr glm::vec4 kPartnerColor{0.3f, 0.8f, 1.0f, 1.0f};
constexpr float kMarkerLift = 2.6f;  // metres above the prey, so the marker does not hide it

// An unknown name gives null and leaves the map as it was, where operator[] would add an empty
// entry.
GameObject* FindIn(const Checkpoints& checkpoints, const std::string& name) {
    auto it = checkpoints.find(name);
    return it == checkpoints.end() ? nullptr : it->second;
}

GameObject* BuildCheckpoint(engine::World& world, GameObject* parent,
                            const CheckpointPlacement& c) {
    // A checkpoint is two objects: this one carries what is seen and heard, and its child
    // "Trigger" carries the contact sphere and the NextObjectOpen script. Code that starts from
    // the point has to search its children for the script. The point is returned switched on;
    // BuildCheckpoints sets its real state once the chain is linked.
    GameObject* point = world.CreateObject(c.name, parent);
    point->tag = "Checkpoint";
    point->transform().SetPosition(c.position);
    auto* looks = point->AddComponent<engine::MeshRenderer>();
    looks->model = "Pickup";
    looks->tint = c.meat ? kMeatColor : kCheckpointColor;
    auto* glow = point->AddComponent<engine::ParticleEffect>();
    glow->kind = "sparks";
    glow->color = c.meat ? kMeatColor : kCheckpointColor;
    glow->loop = true;
    auto* record = point->AddComponent<EnemyDetails>();
    record->EnemyName = c.enemyName;
    auto* marker = point->AddComponent<ui::MinimapMarker>();
    marker->icon = c.meat ? "Meat" : "Checkpoint";
    marker->color = c.meat ? kMeatColor : kCheckpointColor;
    // The shape is derived from the icon, so the icon has to be set first.
    marker->shape = MarkerShapeFor(marker->icon);
    auto* chime = point->AddComponent<engine::AudioSource>();
    // Keeps the chime quiet when the point appears; the trigger below is handed both this source
    // and the clip to play.
    chime->playOnAwake = false;

    GameObject* zone = world.CreateObject("Trigger", point);
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = c.radius;
    auto* trigger = zone->AddComponent<NextObjectOpen>();
    trigger->CheckPointAS = chime;
    trigger->CheckPointClip = ScriptClips::CheckpointChime();
    trigger->IsMeat = c.meat;
    return point;
}

Checkpoints BuildCheckpoints(engine::World& world, GameObject* level,
                             LevelManager_CareerMode& record, const CareerLevelData& data) {
    // Works in passes over the same list: create every point, record the task objects, then link
    // and switch. Names must be unique within a level, as the map holds one object per name. If
    // task objects A, B and C are listed and only A starts off, they are recorded as B, C, A.
    Checkpoints built;
    // A level without checkpoints gets no empty "Checkpoints" object.
    if (data.checkpoints.empty()) return built;
    GameObject* parent = world.CreateObject("Checkpoints", level);
    for (const CheckpointPlacement& c : data.checkpoints)
        built[c.name] = BuildCheckpoint(world, parent, c);
    // Those that start on come first in the task objects: the end of a starting cutscene
    // switches on the first of them.
    for (bool startsOn : {true, false})
        for (const CheckpointPlacement& c : data.checkpoints)
            if (c.taskObject && c.startsOn == startsOn)
                record.TaskObjects.emplace_back(built[c.name]);
    // Linking waits for a pass of its own because next may name a checkpoint further down the
    // list. If A has next "B", A's trigger holds B's object; a name that is not in the map leaves
    // it null.
    for (const CheckpointPlacement& c : data.checkpoints) {
        GameObject* point = built[c.name];
        if (!c.next.empty())
            point->GetComponentInChildren<NextObjectOpen>(true)->NextObject = FindIn(built, c.next);
        // Done last, so each point is complete before it may be switched off.
        point->SetActive(c.startsOn);
    }
    return built;
}

void WireDeathsToCheckpoints(GameObject* level, const CareerLevelData& data,
                             const Checkpoints& checkpoints) {
    // Prey are found by name under the level's "Animals" object, so the animals must be in place
    // before this runs. A level without that object has nothing to wire and passes without a
    // warning.
    GameObject* animals = level->Find("Animals");
    if (!animals) return;
    for (const EnemyPlacement& e : data.enemies) {
        if (e.openOnDeath.empty()) continue;
        GameObject* prey = animals->Find(e.name);
        auto* animal = prey ? prey->GetComponent<engine::AnimalController>() : nullptr;
        // Catches both a name that is not found and an object without an AnimalController. Only
        // this entry is skipped; the rest of the list is still wired.
        if (!animal) {
            engine::LogWarn("{}: enemies: no animal \"{}\" to open \"{}\"", data.file.string(),
                            e.name, e.openOnDeath);
            continue;
        }
        // The opener sits on the prey itself and is bound to that animal's own died event, so each
        // death opens just the checkpoint named in its own entry.
        auto* opener = prey->AddComponent<OpenOnDeath>();
        opener->NextObject = FindIn(checkpoints, e.openOnDeath);
        opener->carry = e.carry;
        engine::BindOperation(animal->died, opener, "OpenOnDeath.OpenNext");
    }
}

// A body on the navmesh that other animals' strikes never hurt.
GameObject* BuildWalker(engine::World& world, GameObject* parent, const std::string& kind,
                        const std::string& name, const glm::vec3& at, float heading) {
    // The body partners and the rival have in common. It has no tag, speed or steering script yet:
    // the callers add those, and rely on the NavAgent, Animator and AnimalController put on here
    // when they ask for them by type.
    GameObject* body = world.CreateObject(name, parent);
    body->transform().SetPosition(at);
    body->transform().SetEulerAngles({0.0f, heading, 0.0f});
    body->AddComponent<engine::MeshRenderer>()->model = kind;
    body->AddComponent<engine::Animator>();
    // x is the radius and y the height. The capsule's centre is raised by half the height so that
    // its bottom is at the object's origin: a height of 1.2 puts it at 0.6.
    const glm::vec2 size = BodySize(kind);
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->radius = size.x;
    capsule->height = size.y;
    capsule->center = {0.0f, size.y * 0.5f, 0.0f};
    auto* animal = body->AddComponent<engine::AnimalController>();
    animal->tuning = TuningFor(kind);
    animal->hurtByStrikes = false;
    // The agent takes the capsule's measures, so its paths suit the body that walks them.
    auto* agent = body->AddComponent<engine::NavAgent>();
    agent->radius = size.x;
    agent->height = size.y;
    return body;
}

void BuildPartners(engine::World& world, GameObject* level, LevelManager_CareerMode& record,
                   const CareerLevelData& data, GameManager& gm) {
    // Each partner gets one of three behaviours, tested in this order: watch, follow, then walking
    // to a goal. One with both watch and follow set therefore only watches, and a goal is read
    // only when neither is set.
    if (data.partners.empty()) return;
    GameObject* parent = world.CreateObject("Partners", level);
    for (const PartnerPlacement& p : data.partners) {
        GameObject* partner = BuildWalker(world, parent, p.kind, p.name, p.position, p.heading);
        partner->tag = "Partner";
        auto* animal = partner->GetComponent<engine::AnimalController>();
        auto* agent = partner->GetComponent<engine::NavAgent>();
        // The pace follows from the kind's own tuning: a run speed of 10 gives an agent speed of
        // 8.
        agent->speed = animal->tuning.runSpeed * kPartnerPaceOfRun;
        agent->stoppingDistance = p.stoppingDistance;
        auto* marker = partner->AddComponent<ui::MinimapMarker>();
        marker->icon = p.kind;
        marker->color = kPartnerColor;
        marker->shape = MarkerShapeFor("Lioness");  // family, whatever kind she is
        if (p.watch) {
            partner->AddComponent<LookAt_Scpt>();  // turned towards the lion in use
        } else if (p.follow) {
            auto* follow = partner->AddComponent<LionessFollow>();
            follow->agent = agent;
            // The target is taken from the GameManager now, so its Player must be set before the
            // level script is built.
            follow->Target = gm.Player;
            follow->anim = partner->GetComponent<engine::Animator>();
        } else {
            // The goal hangs beside the partner, not under it: as a child it would move along with
            // the walker, who could then never reach it.
            GameObject* goal = world.CreateObject(p.name + " Goal", parent);
            goal->transform().SetPosition(p.goal);
            auto* walk = partner->AddComponent<PartnerController>();
            walk->agent = agent;
            walk->target = goal;
        }
        // The rest is only for partners the level asks to protect.
        if (!p.protect) continue;
        if (record.ProtectedPartner)
            engine::LogWarn("{}: partners: only the first protected partner is guarded",
                            data.file.string());
        else
            record.ProtectedPartner = partner;
        // The lambda copies this pointer, so it refers to nothing local to this function after the
        // return. The GameManager is also given as the listener's owner.
        GameManager* owner = &gm;
        animal->healthChanged.AddListener(owner, [owner](float v) { owner->PartnerHealth(v); });
    }
}

void BuildRival(engine::World& world, GameObject* level, LevelManager_CareerMode& record,
                const CareerLevelData& data, const Checkpoints& checkpoints) {
    // A level has one rival at most, and many have none to build.
    if (!data.rival) return;
    const RivalPlacement& r = *data.rival;
    GameObject* rival = BuildWalker(world, level, r.kind, r.name, r.position, r.heading);
    rival->tag = "Rival";
    auto* racer = rival->AddComponent<RivalRacer>();
    racer->agent = rival->GetComponent<engine::NavAgent>();
    // The pace from the file goes to the racer script; the agent's own speed is left alone here.
    racer->speed = r.speed;
    // The path keeps the file's order, and an unknown name stays in it as a null entry instead of
    // shortening it.
    for (const std::string& name : r.path) racer->path.emplace_back(FindIn(checkpoints, name));
    record.Rival = racer;
}

GameObject* BuildCutScene(engine::World& world, GameObject* level, const std::string& name,
                          const CutSceneData& data, bool ending, LevelManager_CareerMode& record) {
    // Shots and actors all become children of this one object, which is what the record keeps and
    // what is switched to show the scene.
    GameObject* cut = world.CreateObject(name, level);
    // Switched off before anything is added, so the scene is not running while it is still half
    // built.
    cut->SetActive(false);
    auto* shots = cut->AddComponent<StartCutscene_Mngr>();
    shots->Delay = data.delay;
    // True for the end scene alone, so the start scene cannot finish the level.
    shots->CanLevelCompleteCall = ending;
    for (size_t i = 0; i < data.shots.size(); ++i) {
        const ShotPlacement& s = data.shots[i];
        GameObject* shot = world.CreateObject("Shot" + std::to_string(i + 1), cut);
        shot->transform().SetPosition(s.position);
        // Needs the position set first, since the direction is worked out from where the shot
        // stands.
        shot->transform().LookAt(s.lookAt);
        auto* camera = shot->AddComponent<engine::VirtualCamera>();
        camera->priority = kShotStartPriority;
        camera->fieldOfView = s.fieldOfView;
        // Cameras are stored in the order of the file, which makes that the order of the shots.
        shots->cam.emplace_back(camera);
    }
    for (size_t i = 0; i < data.actors.size(); ++i) {
        const ActorPlacement& a = data.actors[i];
        GameObject* actor = world.CreateObject("Actor" + std::to_string(i + 1), cut);
        actor->transform().SetPosition(a.position);
        actor->transform().SetEulerAngles({0.0f, a.heading, 0.0f});
        auto* looks = actor->AddComponent<engine::MeshRenderer>();
        looks->model = a.kind;
        auto* animator = actor->AddComponent<engine::Animator>();
        // The manager has two animator slots, so a scene can animate two actors at most. The first
        // actor fills the first slot and a later one the second, where the last one listed wins.
        if (i == 0) {
            shots->CutSceneLionAnimator = animator;
            shots->AnimationNumber = a.animation;
        } else {
            shots->CutSceneLionAnimator1 = animator;
            shots->AnimationNumber1 = a.animation;
        }
        // The first lion found is kept. The start scene is built before the end scene, so its lion
        // is preferred and the end scene's is taken only when the start scene has none.
        if (a.kind == "Lion" && !record.CutScenePlayerMeshRender)
            record.CutScenePlayerMeshRender = looks;
    }
    shots->PlayAudio = data.eatSound;
    // Without the eating sound the clip is left unset, in step with PlayAudio.
    if (data.eatSound) shots->CutSceneClip = ScriptClips::Eating();
    return cut;
}

void BuildCutScenes(engine::World& world, GameObject* level, LevelManager_CareerMode& record,
                    const CareerLevelData& data) {
    // Either scene may be missing, and the record's field then stays as it was. The start scene
    // has to come first because both share the record's one player mesh.
    if (data.startCutScene)
        record.StartCutScene =
            BuildCutScene(world, level, "StartCutScene", *data.startCutScene, false, record);
    if (data.endCutScene)
        record.EndCutScene =
            BuildCutScene(world, level, "EndCutScene", *data.endCutScene, true, record);
}

}  // namespace

void BuildLevelScript(engine::World& world, GameObject* level, LevelManager_CareerMode& record,
                      const CareerLevelData& data, GameManager& gm) {
    // The map lives only as long as this call: the scripts keep the objects themselves, not their
    // names. Deaths and the rival take it as an argument, which is why they follow.
    const Checkpoints checkpoints = BuildCheckpoints(world, level, record, data);
    WireDeathsToCheckpoints(level, data, checkpoints);
    BuildPartners(world, level, record, data, gm);
    BuildRival(world, level, record, data, checkpoints);
    BuildCutScenes(world, level, record, data);
    // A negative number stands for "not given"; 0 is a real value and is kept.
    if (data.howmanyobjectsneed >= 0) {
        record.howmanyobjectsneed = data.howmanyobjectsneed;
    } else {
        // Unless the file says otherwise: every task object that is on at the start.
        int off = 0;
        // TaskObjects also holds those that start off, so they are counted here and taken away:
        // with five task objects of which two start off, the level needs 5 - 2 = 3.
        for (const CheckpointPlacement& c : data.checkpoints)
            if (c.taskObject && !c.startsOn) ++off;
        record.howmanyobjectsneed = static_cast<int>(record.TaskObjects.size()) - off;
    }
}

// ---------------------------------------------------------------------------------------
// Tutorial panels.

namespace {

// Low on the screen: the prey, its marker and the "tap a marker" picture stay in view above.
GameObject* BuildTutorialPanel(GameObject* layer, GameManager& gm, int level, size_t step,
                               const std::string& text, bool last) {
    // Level and step both count from 0 in the name, so the first panel of the first level is
    // "Level0Step0".
    GameObject* panel =
        ui::CreatePanel(layer, "Level" + std::to_string(level) + "Step" + std::to_string(step),
                        {0, -290}, {1150, 230});
    ui::CreateText(panel, "Message", text, {0, 30}, {1080, 150}, 38);
    // The last panel differs only in its label; its button calls the same operation, and it is up
    // to GoToNextTutorial to notice that no step is left.
    ui::Button* next = ui::CreateButton(panel, "Next", last ? "GOT IT" : "NEXT", {400, -80},
                                        {240, 70}, ui::Theme::kButtonSecondary);
    engine::BindOperation(next->onClick, &gm, "GameManager.GoToNextTutorial");
    // The return key works as well as a click on the button.
    next->gameObject().AddComponent<engine::KeyShortcut>()->key = "return";
    auto* pop = panel->AddComponent<ui::Tween>();
    pop->property = ui::TweenProperty::Scale;
    pop->from = glm::vec3(0.85f);
    pop->to = glm::vec3(1.0f);
    pop->duration = 0.25f;
    pop->unscaledTime = true;  // the tutorial has stopped game time
    // All panels of all levels share one place on the screen, so each starts hidden and they must
    // be shown one at a time.
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildLevelTutorials(engine::World& world, GameManager& gm,
                         const std::vector<std::optional<CareerLevelData>>& levels) {
    // The panels hang on the HUD canvas while the components that drive them sit on the level
    // objects, so both the canvas and gm.Levels must exist before this runs.
    GameObject* canvas = world.FindByPath("Canvas");
    if (!canvas) {
        engine::LogWarn("career: no HUD canvas for the tutorial panels");
        return;
    }
    GameObject* layer = world.CreateObject("Tutorials", canvas);
    layer->AddComponent<ui::RectTransform>()->Stretch();
    // One hint serves every level: each TutorialChecking below is given the same object.
    GameObject* hint =
        &ui::CreateText(layer, "JoystickTutorial", "MOVE WITH W A S D", {0, -250}, {800, 60}, 34)
             ->gameObject();
    hint->SetActive(false);
    // The two lists are matched by index, so entry i must mean the same level in both. The loop
    // stops at the end of the shorter one.
    for (size_t i = 0; i < levels.size() && i < gm.Levels.size(); ++i) {
        GameObject* level = gm.Levels[i].Get();
        // A level without data, without an object or without tutorial text gets neither panels nor
        // tutorial components.
        if (!levels[i] || !level || levels[i]->tutorial.empty()) continue;
        auto* tutorial = level->AddComponent<TutorialScpt>();
        const auto& steps = levels[i]->tutorial;
        // Panels are added in the order they are to be read. With three steps the labels are NEXT,
        // NEXT and GOT IT, as only the last has s + 1 equal to the size.
        for (size_t s = 0; s < steps.size(); ++s)
            tutorial->Tutorials.emplace_back(BuildTutorialPanel(layer, gm, static_cast<int>(i), s,
                                                                steps[s], s + 1 == steps.size()));
        level->AddComponent<TutorialChecking>()->joystickTutorial = hint;
    }
}

// ---------------------------------------------------------------------------------------
// The HUD's scripting and auto-attack pieces.

void BuildScriptHud(engine::World& world, GameManager& gm) {
    // Fills in fields of the GameManager, and needs MainGameUI and the button fields set
    // beforehand. A missing button or letter-box only leaves out its own part; without the canvas
    // or the HUD nothing is built.
    GameObject* canvas = world.FindByPath("Canvas");
    GameObject* hud = gm.MainGameUI.Get();
    if (!canvas || !hud) {
        engine::LogWarn("career: no HUD for the auto-attack and the scripting");
        return;
    }
    GameObject* markers = world.CreateObject("AutoAttackMarkers", canvas);
    markers->AddComponent<ui::RectTransform>()->Stretch();
    gm.autoattackmarker = markers;
    // Drawn over the HUD but under the panels built after it.
    markers->SetParent(canvas);

    GameObject* select =
        ui::CreatePanel(hud, "AutoAttackSelect", {0, 390}, {640, 70}, ui::Theme::kPanel);
    ui::CreateText(select, "Text", "TAP A MARKER TO HUNT", {0, 0}, {600, 60}, 34, ui::Theme::kGold);
    // Starts hidden, and is handed to the GameManager to be shown when a marker is to be picked.
    select->SetActive(false);
    ui::PinToNearestEdges(*select);  // the HUD is pinned already: it keeps to the top too
    gm.AutoAttackSelectImg = select;
    if (auto* button = gm.AutoAttackbtn.Get())
        if (auto* b = button->GetComponent<ui::Button>())
            engine::BindOperation(b->onClick, &gm, "GameManager.ActiveAutoAttack");
    // Without a letter-box the stop button stays where it is and unbound, and no skip button is
    // made.
    if (GameObject* letterbox = gm.CutScneUI.Get()) {
        // The stop control must work while the HUD is away: it lives on the letter-box.
        if (auto* stop = gm.StopAutoAttackbtn.Get()) {
            // Only the parent changes: it is the same button object, so the GameManager's
            // reference to it still holds.
            stop->SetParent(letterbox);
            if (auto* b = stop->GetComponent<ui::Button>())
                engine::BindOperation(b->onClick, &gm, "GameManager.StopAuto_Attack");
        }
        ui::Button* skip = ui::CreateButton(letterbox, "SkipButton", "SKIP", {820, 480}, {200, 80},
                                            ui::Theme::kButtonSecondary);
        // A click, the return key and the back control are all meant to end in this one operation.
        engine::BindOperation(skip->onClick, &gm, "GameManager.SkipCutScene");
        skip->gameObject().AddComponent<engine::KeyShortcut>()->key = "return";
        skip->gameObject().AddComponent<engine::BackButton>();
        skip->gameObject().SetActive(false);
        ui::PinToNearestEdges(skip->gameObject());  // on the top bar in a window of any shape
        gm.CutSceneSkipBtn = &skip->gameObject();
    }
    // On the task button's row, right of it: clear of the button, of the task panel under it
    // and of the top-centre tower bar and marker prompt.
    GameObject* partner =
        ui::CreatePanel(hud, "PartnerHealth", {-525, 320}, {380, 76}, ui::Theme::kPanel);
    ui::Text* caption = ui::CreateText(partner, "Label", "LIONESS", {-115, 0}, {130, 40}, 24);
    caption->alignment = ui::TextAlign::Left;
    gm.PartnerHealthBar = ui::CreateSlider(partner, "Bar", {70, 0}, {200, 28}, 1.0f);
    gm.PartnerHealthBar->fillColor = kPartnerColor;
    // The bar only shows a value; a player must not be able to drag the partner's health.
    gm.PartnerHealthBar->interactable = false;
    partner->SetActive(false);
    ui::PinToNearestEdges(*partner);
    gm.PartnerHealthPanel = partner;
    // Looks for "SpecialMove1" to "SpecialMove5". One that is not on the HUD is passed over, so
    // the list may be shorter than five but holds no nulls.
    for (int k = 1; k <= 5; ++k)
        if (GameObject* move = hud->Find("SpecialMove" + std::to_string(k)))
            gm.OtherButtons.emplace_back(move);
    // Made without a parent, so hiding the HUD or a level does not take the sound away with it.
    GameObject* eat = world.CreateObject("EatAudioSource");
    auto* source = eat->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    gm.EatAudioSource = source;
}

void RegisterAutoAttackMarker(engine::SceneManager& scenes) {
    // The function given here runs whenever a marker is made from the template. It captures
    // nothing, so it can be kept after this call has returned.
    scenes.RegisterTemplate("AutoAttackMarker", [](engine::World&, GameObject* parent) {
        ui::Button* face = ui::CreateButton(parent, "AutoAttackMarker", "0M", {0, 0}, {120, 120},
                                            ui::Theme::kButtonDanger);
        // The cast is needed because every return of a lambda without a stated type must have the
        // same type, and a bare nullptr does not match the GameObject* below.
        if (!face) return static_cast<GameObject*>(nullptr);
        GameObject* marker = &face->gameObject();
        auto* component = marker->AddComponent<AutoAttackMarker>();
        component->lift = kMarkerLift;
        // The label is found by the name "Text"; without one the marker still works but has no
        // distance text to update.
        if (GameObject* label = marker->Find("Text"))
            component->DistanceText = label->GetComponent<ui::Text>();
        // Bound to this marker's own component and not to the GameManager, so a click acts for the
        // prey of the marker that was clicked.
        engine::BindOperation(face->onClick, component, "AutoAttackMarker.GoToAttack");
        // Its prey's shape in the top corner, for players who cannot tell it by its red; under
        // the label, so it hides with the marker.
        GameObject* label = marker->Find("Text");
        // The panel's own colour is fully transparent, so only the shape drawn on it shows.
        // Without a label it hangs on the marker itself.
        auto* shape =
            ui::CreatePanel(label ? label : marker, "Shape", {44, 44}, {34, 34}, glm::vec4(0.0f))
                ->AddComponent<ui::ShapeMark>();
        shape->shape = MarkerShapeFor("");
        shape->color = ui::Theme::kGold;
        return marker;
    });
}
