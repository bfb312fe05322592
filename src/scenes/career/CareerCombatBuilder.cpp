/*
 * Puts a level's hunters and tower into the world and connects the fight. BuildLevelOpponents
 * works on the level and fills its record's lists, while WireCombat needs the lion and the HUD to
 * exist, since it uses controls that the HUD builder stored in the GameManager. From there control
 * flows through events: buttons call named operations on GameManager or CustomInputManager, and
 * the strike events of the lion's AnimalController fan out to hunters, tower, sounds and a dust
 * puff.
 */
#include "scenes/career/CareerCombatBuilder.h"

#include "career/AttackRadius.h"
#include "career/CareerLevelData.h"
#include "career/CustomInputManager.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/NewPlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalController.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavSurface.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/career/CareerHudBuilder.h"
#include "scenes/career/CareerWorldBuilder.h"
#include "scenes/career/OpponentFactory.h"
#include "ui/GameClips.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Has to agree with the constant of the same name in the HUD builder, which makes the power
// buttons.
constexpr int kSpecialPowers = 3;
// Sizes the operation, label and look tables below, which are read by the same index. A sixth move
// needs an entry in each; one left out would be a null pointer.
constexpr int kMoves = 5;
constexpr float kImpactSeconds = 0.35f;
constexpr float kImpactHeight = 0.9f;  // about the middle of a prey's body

// The tower goes to the front of TaskObjects, which moves the entries already there up by one
// index. Its obstacle is given by middle and half sizes: a tower 10 high standing at y = 2 gets a
// centre at y = 7 and a half height of 5. Without a "Ground" that has a NavSurface, the tower
// stands but blocks nothing.
void AddTower(engine::World& world, GameObject* level, LevelManager_CareerMode& record,
              const TowerPlacement& placement) {
    GameObject* tower = CreateTower(world, placement, level);
    record.TaskObjects.insert(record.TaskObjects.begin(), tower);
    // Nothing walks through the tower, standing or fallen.
    if (GameObject* ground = level->Find("Ground"))
        if (auto* surface = ground->GetComponent<engine::NavSurface>())
            surface->geometry.AddObstacle(
                placement.position + glm::vec3(0.0f, placement.size.y * 0.5f, 0.0f),
                placement.size * 0.5f, placement.heading);
}

// The power bar: its button over the glow, the button's picture with its shine, and the bar
// container with its two clips.
void BuildPowerBar(engine::World& world, GameObject* hud, GameManager& gm) {
    GameObject* container = world.CreateObject("PowerBarContainer", hud);
    // Centred on the middle power button: the row reaches from x = 265 to 675 and this box from
    // 230 to 710, 35 more at both ends.
    container->AddComponent<ui::RectTransform>()->Place({470, -450}, {480, 150});
    auto* clips = container->AddComponent<engine::LegacyAnimation>();
    clips->AddClip("in", 0.4f);
    clips->AddClip("out", 0.4f);
    gm.blackcintainer = container;
    ui::Button* bar =
        ui::CreateButton(hud, "PowerBar", "POWER", {820, -140}, {120, 120}, ui::Theme::kGold);
    SetLabelSize(*bar, 24.0f, -32.0f);  // under its picture, inside the face
    engine::BindOperation(bar->onClick, &gm, "GameManager.SpecialBtn");
    ui::Image* picture = ui::CreateImage(&bar->gameObject(), "Icon", "power", {0, 16}, {56, 56});
    picture->gameObject().AddComponent<ui::Shine>();
    gm.currentimage = &picture->gameObject();
    // Binds the buttons that BuildSpecialPowers stored, so the HUD has to be built first; with an
    // empty list nothing is bound. The position in the list is passed as text: the third button
    // sends "2".
    for (int i = 0; i < kSpecialPowers && i < static_cast<int>(gm.SpecialButtons.size()); ++i)
        if (GameObject* power = gm.SpecialButtons[static_cast<size_t>(i)].Get())
            if (auto* button = power->GetComponent<ui::Button>())
                engine::BindOperation(button->onClick, &gm, "GameManager.SpecialPowerBtn",
                                      {std::to_string(i)});
}

void BuildMoveButtons(GameObject* hud, CustomInputManager& input) {
    // Operations are bound by their text, so these spellings have to match the registered names,
    // and their order has to match the labels below.
    static const char* const kOps[kMoves] = {
        "SpecialActionFristButton", "SpecialActionSecondButton", "SpecicalActionThirdbutton",
        "SpecicalActionFourbutton", "SpecicalActionFifthbutton"};
    engine::Ref<ui::Text>* labels[kMoves] = {
        &input.SpecialmoveFristCount, &input.SpecialmoveSecondCount, &input.SpecialmoveThridCount,
        &input.SpecialmovefourthCount, &input.SpecialmovefifthCount};
    for (int k = 0; k < kMoves; ++k) {
        const glm::vec2 at{-560.0f + 130.0f * k, -470.0f};
        ui::Button* button = ui::CreateButton(hud, "SpecialMove" + std::to_string(k + 1),
                                              "MOVE " + std::to_string(k + 1), at, {115, 105},
                                              ui::Theme::kButtonSecondary);
        SetLabelSize(*button, 22.0f, -24.0f);
        engine::BindOperation(button->onClick, &input,
                              std::string("CustomInputManager.") + kOps[k]);
        *labels[k] = AddUseCount(*button);
    }
}

void BuildTowerSlider(GameObject* hud, GameManager& gm) {
    ui::Slider* slider = ui::CreateSlider(hud, "TowerHealth", {0, 360}, {600, 34}, 1.0f);
    slider->fillColor = ui::Theme::kHealth;
    slider->interactable = false;
    ui::CreateText(&slider->gameObject(), "Label", "TOWER", {0, 40}, {300, 40}, 28);
    slider->gameObject().SetActive(false);
    gm.TowerHealthSlider = slider;
}

// Makes a looping effect that moves with the lion, 0.8 above its origin. It comes back switched
// off, and since it loops, whoever turns it on also has to turn it off.
GameObject* AddEffect(engine::World& world, GameObject* lion, const std::string& name,
                      const std::string& kind, const glm::vec4& color) {
    GameObject* effect = world.CreateObject(name, lion);
    effect->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    auto* particles = effect->AddComponent<engine::ParticleEffect>();
    particles->kind = kind;
    particles->color = color;
    particles->loop = true;
    effect->SetActive(false);
    return effect;
}

void AddLionEffects(engine::World& world, GameObject* lion, NewPlayerController& record,
                    CustomInputManager& input) {
    const glm::vec4 powerColors[kSpecialPowers] = {
        {1.0f, 0.5f, 0.1f, 1.0f}, {0.3f, 0.7f, 1.0f, 1.0f}, {0.9f, 0.2f, 0.9f, 1.0f}};
    for (int i = 0; i < kSpecialPowers; ++i) {
        GameObject* effect = AddEffect(world, lion, "SpecialPowerEffect" + std::to_string(i + 1),
                                       "glow", powerColors[i]);
        record.SpecialAttackParticles.emplace_back(effect->GetComponent<engine::ParticleEffect>());
    }
    // Each move looks like itself.
    struct MoveLook {
        const char* kind;
        glm::vec4 color;
    };
    const MoveLook moveLooks[kMoves] = {{"sparks", ui::Theme::kGold},
                                        {"glow", {0.3f, 0.9f, 1.0f, 1.0f}},
                                        {"dust", {0.85f, 0.6f, 0.3f, 1.0f}},
                                        {"blood", {0.9f, 0.15f, 0.1f, 1.0f}},
                                        {"sparks", {0.7f, 0.4f, 1.0f, 1.0f}}};
    for (int k = 0; k < kMoves; ++k)
        input.Particles.emplace_back(AddEffect(world, lion,
                                               "SpecialMoveEffect" + std::to_string(k + 1),
                                               moveLooks[k].kind, moveLooks[k].color));
}

engine::AudioSource* AddLionSound(engine::World& world, GameObject* lion,
                                  NewPlayerController& record, const std::string& name,
                                  engine::AudioClipRef clip) {
    GameObject* object = world.CreateObject(name, lion);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    record.PlayerAudioSource.emplace_back(source);  // its volume follows "Sound"
    return source;
}

// Every strike swishes, hit or miss; one that lands thuds and throws up a puff where it hit.
void WireStrikeLooks(engine::World& world, GameObject* lion, engine::AnimalController& animal,
                     NewPlayerController& record) {
    engine::Ref<engine::AudioSource> swipe =
        AddLionSound(world, lion, record, "SwipeSound", GameClips::Swipe());
    engine::Ref<engine::AudioSource> thud =
        AddLionSound(world, lion, record, "ImpactSound", GameClips::Impact());
    // Stands in the world and not under the lion, so the puff stays where the blow landed while
    // the lion moves on.
    GameObject* impact = world.CreateObject("StrikeImpact");
    auto* puff = impact->AddComponent<engine::ParticleEffect>();
    puff->kind = "dust";
    puff->color = {1.0f, 0.95f, 0.8f, 1.0f};
    puff->duration = kImpactSeconds;
    impact->SetActive(false);
    engine::Ref<GameObject> effect = impact;
    // The listeners keep Ref handles and look them up at each strike, so a sound or puff that no
    // longer exists is passed over.
    animal.struck.AddListener(&animal, [swipe] {
        if (auto* s = swipe.Get()) s->Play();
    });
    // The thud comes before the victim check, so a hit reported without a victim is still heard
    // but throws no puff.
    animal.landed.AddListener(&animal, [thud, effect](GameObject* victim) {
        if (auto* s = thud.Get()) s->Play();
        GameObject* puffObject = effect.Get();
        if (!puffObject || !victim) return;
        puffObject->transform().SetPosition(victim->transform().position() +
                                            glm::vec3(0.0f, kImpactHeight, 0.0f));
        puffObject->SetActive(true);
        if (auto* p = puffObject->GetComponent<engine::ParticleEffect>()) p->Play();
    });
}

// A special power's event makes the lion strike its special strike; the strike's events
// reach the hunters and the tower.
void WireStrikes(GameManager& gm, GameObject* lion, engine::AnimalController& animal) {
    GameManager* owner = &gm;
    // An ordinary strike reports to hunters and tower alike, with no test here of what was in
    // reach; a special strike has its own pair of operations.
    engine::BindOperation(animal.struck, owner, "GameManager.AttackOnHunters");
    engine::BindOperation(animal.struck, owner, "GameManager.DecreaseTowerHealth");
    engine::BindOperation(animal.specialStruck, owner, "GameManager.SpecialAttackOnHunters");
    engine::BindOperation(animal.specialStruck, owner,
                          "GameManager.SpecialPowerDecreasePowerHealth");
    // Hunters stand down once the lion has fallen.
    engine::BindOperation(animal.died, owner, "GameManager.StopAttackOnAnimal");
    engine::Ref<engine::Animator> looks = lion->GetComponent<engine::Animator>();
    // All three events get the same listeners; the power's number comes with the raised int, not
    // from the event's position. Raised with 2, then true, then false, an event sets the
    // animator's "SpecialPower" to 2, starts the special strike and puts the value back to 0.
    gm.SpecialAttackEvents.resize(kSpecialPowers);
    for (engine::SceneEvent& event : gm.SpecialAttackEvents) {
        event.intRaised.AddListener(owner, [looks](int value) {
            if (auto* a = looks.Get()) a->SetInt("SpecialPower", value);
        });
        event.boolRaised.AddListener(owner, [owner, looks](bool acting) {
            if (acting)
                owner->SpecialStrikeLion();
            else if (auto* a = looks.Get())
                a->SetInt("SpecialPower", 0);
        });
    }
    GameObject* probe = lion->world().CreateObject("AttackRadius", lion);
    // As a child of the lion, 1.5 along its local z axis, the probe moves and turns with it.
    probe->transform().SetLocalPosition({0.0f, 0.8f, 1.5f});
    auto* radius = probe->AddComponent<AttackRadius>();
    engine::BindOperation(animal.struck, radius, "AttackRadius.FindEnemies");
}

}  // namespace

// A hunter enters TaskObjects if its placement marks it for the task, but its sound goes to
// LevelsAudioSource either way, so the two lists don't share indexes.
void BuildLevelOpponents(engine::World& world, GameObject* level, LevelManager_CareerMode& record,
                         const CareerLevelData& data) {
    if (!data.hunters.empty()) {
        GameObject* group = world.CreateObject("Hunters", level);
        for (const HunterPlacement& placement : data.hunters) {
            GameObject* hunter = CreateHunter(world, placement, group);
            if (placement.taskObject) record.TaskObjects.emplace_back(hunter);
            record.LevelsAudioSource.emplace_back(hunter->GetComponent<engine::AudioSource>());
        }
    }
    if (data.tower) AddTower(world, level, record, *data.tower);
}

// The HUD half and the lion half stand apart: if one is missing, the other is still wired. The
// CustomInputManager is added first because both halves write into it. Call this once per scene,
// or effects and bindings are made twice.
void WireCombat(engine::World& world, GameManager& gm, const LionParts& lion) {
    auto* input = gm.gameObject().AddComponent<CustomInputManager>();
    if (GameObject* hud = gm.MainGameUI.Get()) {
        BuildPowerBar(world, hud, gm);
        BuildMoveButtons(hud, *input);
        BuildTowerSlider(hud, gm);
        // BuildCareerHud has already bound this button to GameManager.AttackButton; this adds a
        // second operation to the same press.
        if (GameObject* attack = hud->Find("AttackButton"))
            if (auto* button = attack->GetComponent<ui::Button>())
                engine::BindOperation(button->onClick, input, "CustomInputManager.Action",
                                      {"Attack"});
    }
    GameObject* lionObject = lion.lion;
    auto* animal = lionObject ? lionObject->GetComponent<engine::AnimalController>() : nullptr;
    auto* record = lionObject ? lionObject->GetComponent<NewPlayerController>() : nullptr;
    if (!animal || !record) return;
    AddLionEffects(world, lionObject, *record, *input);
    WireStrikes(gm, lionObject, *animal);
    WireStrikeLooks(world, lionObject, *animal, *record);
}
