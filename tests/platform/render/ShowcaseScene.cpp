/*
 * Registers one scene whose builder zeroes two press counters, then makes a world of models, a HUD
 * canvas and a hidden pop-up canvas, in that order. The HUD centres its minimap on the lion, which
 * it is handed after a lookup by name, so the world has to be built first. Button listeners raise
 * the file-wide counters, and a test reads them back through the public functions. The pop-up is
 * found by its path at every call, so a test and the pop-up's own close button switch it the same
 * way.
 */
#include "ShowcaseScene.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Effects.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"

namespace showcase {
namespace {

namespace ui = engine::ui;
namespace Theme = engine::ui::Theme;

// Kept outside the world so that the listeners need no captures and a test can read them without
// finding a button. The scene's builder zeroes them, so they count from the latest load.
int gStrikes = 0;
int gPauses = 0;

// Walks its object round a circle and tells its animator how fast.
class CircleWalker : public engine::Component {
  public:
    // Its y becomes the object's height, as Update replaces the whole position.
    glm::vec3 center{0.0f};
    // Update divides by this, so it must not be 0.
    float radius = 3.0f;
    float speed = 1.5f;  // metres a second
    // In radians; 0 is the point of the circle on the +z side of the centre. It grows without
    // being wrapped.
    float angle = 0.0f;

    void Update() override {
        const float dt = engine::gameTime().deltaTime();
        // Distance over radius gives radians: the lion's 2.2 m/s on a radius of 2.2 is one radian
        // a second, a lap in about 6.3 seconds.
        angle += speed / radius * dt;
        // Sine on x and cosine on z make a growing angle start off towards +x, the direction the
        // yaw of angle + 90 degrees faces. Swapping them would make the animal walk backwards.
        const glm::vec3 at = center + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
        transform().SetPosition(at);
        // Facing along the circle (yaw 0 looks along +z).
        transform().SetEulerAngles({0.0f, glm::degrees(angle) + 90.0f, 0.0f});
        // Sent every frame, so a speed changed during play reaches the animation too; an object
        // without an animator still walks.
        if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetFloat("Speed", speed);
    }
};

// The model's name is also the object's name, which is how the builder later finds "Lion" by path.
// Models placed twice, such as the rocks, share one name, so a path does not tell them apart. The
// heading is a yaw in degrees.
engine::GameObject* Place(engine::World& world, const std::string& model, glm::vec3 at,
                          float heading, int material = 0) {
    engine::GameObject* object = world.CreateObject(model);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles({0.0f, heading, 0.0f});
    auto* looks = object->AddComponent<engine::MeshRenderer>();
    looks->model = model;
    looks->materialIndex = material;
    return object;
}

// Returns the animator rather than the object so that a caller can set a starting parameter in the
// same statement. Only whether map is null counts here: it decides if the animal gets a minimap
// marker, while the map's centre is set in BuildHud.
engine::Animator* Animal(engine::World& world, const std::string& kind, glm::vec3 at, float heading,
                         engine::GameObject* map = nullptr) {
    engine::GameObject* object = Place(world, kind, at, heading);
    if (map) {
        auto* marker = object->AddComponent<ui::MinimapMarker>();
        // The same string names the model and the icon, so a kind passed with a map needs art for
        // both.
        marker->icon = kind;
    }
    return object->AddComponent<engine::Animator>();
}

void BuildWorld(engine::World& world) {
    engine::GameObject* camera = world.CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>()->isMain = true;
    // Looks down by about 10 degrees: 2.4 lower over 13.5 of depth.
    camera->transform().SetPosition({1.0f, 3.4f, -9.5f});
    camera->transform().LookAt({1.0f, 1.0f, 4.0f});

    // Placed directly rather than through Animal, so it has no marker of its own: it is the centre
    // of the minimap.
    engine::GameObject* lion = Place(world, "Lion", {0.0f, 0.0f, 0.0f}, 0.0f, 0);
    lion->AddComponent<engine::Animator>();
    auto* walker = lion->AddComponent<CircleWalker>();
    // This circle spans x from -3.2 to 1.2 and z from -0.7 to 3.7. The first Update takes the lion
    // from the origin to about (-1, 0, 3.7).
    walker->center = {-1.0f, 0.0f, 1.5f};
    walker->radius = 2.2f;
    walker->speed = 2.2f;
    // A child of the lion, so the dust travels with it round the circle.
    engine::GameObject* dust = world.CreateObject("Dust", lion);
    auto* dustEffect = dust->AddComponent<engine::ParticleEffect>();
    dustEffect->kind = "dust";
    dustEffect->loop = true;

    // These animals have no CircleWalker, so a Speed given here goes to the animator alone and the
    // animal keeps its place.
    Animal(world, "Lioness", {-5.0f, 0.0f, 4.0f}, 60.0f, lion)->SetFloat("Speed", 6.0f);
    Animal(world, "Cub", {-3.2f, 0.0f, 0.5f}, 30.0f, lion);
    Animal(world, "Zebra", {3.0f, 0.0f, 3.0f}, -70.0f, lion);
    Animal(world, "Deer", {5.5f, 0.0f, 1.5f}, -120.0f, lion)->SetFloat("Speed", 1.2f);
    Animal(world, "Elephant", {-7.5f, 0.0f, 13.0f}, 35.0f, lion);
    Animal(world, "Rhino", {6.5f, 0.0f, 9.0f}, -100.0f, lion);
    Animal(world, "Ibex", {1.0f, 0.0f, 8.0f}, 160.0f, lion);
    Animal(world, "Rabbit", {-1.6f, 0.0f, -2.0f}, 200.0f, lion);
    Animal(world, "Crocodile", {3.6f, 0.0f, -1.2f}, -30.0f, lion)->SetBool("isattack", true);
    Animal(world, "Hunter", {9.5f, 0.0f, 5.0f}, -110.0f, lion)->SetBool("isfire", true);
    // No map is passed, so the dead deer has no marker.
    Animal(world, "Deer", {-4.5f, 0.0f, -1.0f}, 90.0f)->SetBool("Dead", true);

    Place(world, "AcaciaTree", {-9.0f, 0.0f, 8.0f}, 10.0f);
    Place(world, "AcaciaTree", {12.0f, 0.0f, 16.0f}, 70.0f);
    Place(world, "AcaciaTree", {-2.0f, 0.0f, 24.0f}, 140.0f);
    Place(world, "Rock", {7.5f, 0.0f, 2.0f}, 30.0f);
    Place(world, "Rock", {-6.5f, 0.0f, 6.5f}, 100.0f)->GetComponent<engine::MeshRenderer>()->size =
        {2.2f, 1.2f, 1.8f};
    Place(world, "Bush", {4.5f, 0.0f, 6.5f}, 0.0f);
    Place(world, "Tower", {16.0f, 0.0f, 26.0f}, 0.0f);
    Place(world, "TowerChunk", {13.0f, 0.0f, 21.0f}, 20.0f);
    Place(world, "Box", {-3.5f, 0.0f, 9.5f}, 15.0f);
    Place(world, "MazeWall", {-12.0f, 0.0f, 18.0f}, 0.0f)
        ->GetComponent<engine::MeshRenderer>()
        ->size = {6.0f, 2.0f, 0.8f};
    Place(world, "Door", {-12.0f, 0.0f, 14.0f}, 90.0f);
    Place(world, "Ball", {2.2f, 0.0f, 5.5f}, 0.0f)->GetComponent<engine::MeshRenderer>()->size =
        glm::vec3(0.7f);
    Place(world, "Hole", {-1.5f, 0.0f, 6.0f}, 0.0f);
    Place(world, "Coin", {0.8f, 0.0f, 3.5f}, 0.0f);
    // Shares the hunter's heading of -110 and hangs about 1.7 metres from him, roughly where he
    // faces.
    Place(world, "Bullet", {8.0f, 1.4f, 4.2f}, -110.0f);

    engine::GameObject* route = world.CreateObject("Route");
    auto* line = route->AddComponent<engine::LineRenderer>();
    // Raised 0.05 so that the line does not lie in the plane of the ground.
    line->SetPositions(
        {{-1.0f, 0.05f, -3.0f}, {1.0f, 0.05f, 1.0f}, {0.5f, 0.05f, 5.0f}, {2.0f, 0.05f, 9.0f}});
    line->width = 0.25f;
    line->color = {1.0f, 0.85f, 0.3f, 0.85f};
}

// Lays out an icon and a bar around one point. With places taken as centres, the icon spans -198
// to -142 and the bar -130 to 190, which fits the 440-wide stats panel.
engine::GameObject* Bar(engine::GameObject* parent, const std::string& name, const char* icon,
                        glm::vec2 at, float value, glm::vec4 color) {
    ui::CreateImage(parent, name + "Icon", icon, at + glm::vec2(-170.0f, 0.0f), {56.0f, 56.0f});
    ui::Slider* bar =
        ui::CreateSlider(parent, name, at + glm::vec2(30.0f, 0.0f), {320.0f, 34.0f}, value);
    // A slider serves as a plain gauge here, so the player must not be able to drag it.
    bar->interactable = false;
    bar->fillColor = color;
    return &bar->gameObject();
}

// The lion is used only as the minimap's centre and is passed on without a null check.
void BuildHud(engine::World& world, engine::GameObject* lion) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "Canvas");
    engine::GameObject* stats =
        ui::CreatePanel(canvas, "Stats", {-700.0f, 450.0f}, {440.0f, 150.0f});
    Bar(stats, "HEALTHBAR", "heart", {0.0f, 32.0f}, 0.72f, Theme::kHealth);
    Bar(stats, "STAMINABAR", "stamina", {0.0f, -34.0f}, 0.45f, Theme::kStamina);

    engine::GameObject* coins = ui::CreatePanel(canvas, "Coins", {770.0f, 480.0f}, {300.0f, 84.0f});
    ui::CreateImage(coins, "CoinIcon", "coin", {-105.0f, 0.0f}, {64.0f, 64.0f});
    ui::CreateText(coins, "CoinText", "1,250", {30.0f, 0.0f}, {190.0f, 70.0f}, 46.0f, Theme::kGold)
        ->bold = true;

    ui::Text* objective = ui::CreateText(canvas, "Objective", "Hunt 3 zebras before sunset",
                                         {0.0f, 470.0f}, {900.0f, 70.0f}, 44.0f);
    objective->outline = true;
    objective->bold = true;

    engine::GameObject* tasks =
        ui::CreatePanel(canvas, "TaskPanel", {-745.0f, 110.0f}, {380.0f, 330.0f});
    ui::CreateText(tasks, "Title", "TASKS", {0.0f, 125.0f}, {300.0f, 50.0f}, 38.0f, Theme::kGold)
        ->bold = true;
    // Each kind serves as icon name, label and part of the object names; counts runs parallel to
    // it, so both arrays and the loop's 3 change together.
    const char* kinds[] = {"Zebra", "Deer", "Ibex"};
    const char* counts[] = {"1 / 3", "2 / 2", "0 / 1"};
    for (int i = 0; i < 3; ++i) {
        // Rows fall at 45, -35 and -115; steps of 80 leave 10 between the 70-high icons.
        const float y = 45.0f - 80.0f * i;
        ui::CreateImage(tasks, std::string("Icon") + kinds[i], kinds[i], {-120.0f, y},
                        {70.0f, 70.0f});
        ui::CreateText(tasks, std::string("Name") + kinds[i], kinds[i], {0.0f, y}, {150.0f, 50.0f},
                       34.0f)
            ->alignment = ui::TextAlign::Left;
        ui::CreateText(tasks, std::string("Count") + kinds[i], counts[i], {110.0f, y},
                       {110.0f, 50.0f}, 34.0f);
    }
    // At y -35 it belongs to the Deer row, the one whose count is complete at 2 / 2.
    ui::CreateImage(tasks, "TaskCompletedTick", "tick", {160.0f, -35.0f}, {44.0f, 44.0f});

    engine::GameObject* mapObject = world.CreateObject("Minimap", canvas);
    mapObject->AddComponent<ui::RectTransform>()->Place({780.0f, 250.0f}, {250.0f, 250.0f});
    auto* map = mapObject->AddComponent<ui::Minimap>();
    map->center = lion;
    // Wide enough for every marked animal: the elephant, the farthest, is at most about 15.4
    // metres from the walking lion.
    map->worldRadius = 18.0f;

    ui::Button* pause = ui::CreateButton(canvas, "PauseButton", "", {575.0f, 480.0f},
                                         {96.0f, 96.0f}, Theme::kButtonSecondary);
    ui::CreateImage(&pause->gameObject(), "Icon", "pause", {0.0f, 0.0f}, {70.0f, 70.0f});
    pause->gameObject().AddComponent<engine::BackButton>();
    pause->onClick.AddListener([] { ++gPauses; });

    ui::Button* strike = ui::CreateButton(canvas, "StrikeButton", "", {770.0f, -370.0f},
                                          {230.0f, 230.0f}, Theme::kButtonDanger);
    // Half the button's side, which rounds the square into a circle; the power buttons (62 of 124)
    // and the pop-up's close button (50 of 100) do the same.
    strike->gameObject().GetComponent<ui::Image>()->cornerRadius = 115.0f;
    ui::CreateImage(&strike->gameObject(), "Icon", "claw", {0.0f, 0.0f}, {130.0f, 130.0f});
    auto* strikeKey = strike->gameObject().AddComponent<engine::KeyShortcut>();
    strikeKey->key = "f";
    strikeKey->worldClick = true;
    strike->onClick.AddListener([] { ++gStrikes; });

    const float fills[] = {1.0f, 0.6f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        // Numbered from right to left: Power1 is at x 560, Power2 at 410, Power3 at 260.
        const glm::vec2 at{560.0f - 150.0f * i, -430.0f};
        ui::Button* power = ui::CreateButton(canvas, "Power" + std::to_string(i + 1), "", at,
                                             {124.0f, 124.0f}, Theme::kButton);
        power->gameObject().GetComponent<ui::Image>()->cornerRadius = 62.0f;
        ui::Image* icon =
            ui::CreateImage(&power->gameObject(), "Icon", "power", {0.0f, 0.0f}, {96.0f, 96.0f});
        // The fill method and amount apply to a Filled image, so the three icons show a full, a
        // 0.6 and a quarter sweep.
        icon->type = ui::ImageType::Filled;
        icon->fillMethod = ui::FillMethod::Radial360;
        icon->fillAmount = fills[i];
        power->gameObject().AddComponent<engine::KeyShortcut>()->key = std::to_string(i + 1);
        // Puts a disabled button on screen beside the enabled ones.
        if (i == 2) power->interactable = false;
    }
    const char* moves[] = {"Z", "X", "C", "V", "B"};
    for (int i = 0; i < 5; ++i) {
        ui::Button* move =
            ui::CreateButton(canvas, std::string("Move") + moves[i], moves[i],
                             {-300.0f + 120.0f * i, -470.0f}, {100.0f, 100.0f}, Theme::kPanelLight);
        // Adding 32 turns an ASCII capital into its small letter ('Z' 90 becomes 'z' 122), so
        // labels here must stay within A to Z.
        move->gameObject().AddComponent<engine::KeyShortcut>()->key =
            std::string(1, static_cast<char>(moves[i][0] + 32));
    }
    ui::Button* jump = ui::CreateButton(canvas, "AutoAttack", "AUTO", {-760.0f, -430.0f},
                                        {200.0f, 100.0f}, Theme::kButton);
    jump->gameObject().AddComponent<ui::Shine>();
}

// Builds the whole panel once and leaves it inactive, so showing it later only switches the
// canvas.
void BuildPopup(engine::World& world) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "PopupCanvas", 10);
    engine::GameObject* overlay =
        ui::CreatePanel(canvas, "Overlay", {0.0f, 0.0f}, {0.0f, 0.0f}, Theme::kOverlay);
    engine::GameObject* panel = ui::CreatePanel(overlay, "Panel", {0.0f, 0.0f}, {920.0f, 640.0f});
    ui::CreatePanel(panel, "Header", {0.0f, 250.0f}, {620.0f, 110.0f}, Theme::kButton);
    ui::CreateText(panel, "Title", "LEVEL COMPLETE!", {0.0f, 250.0f}, {600.0f, 90.0f}, 56.0f,
                   Theme::kTextDark)
        ->bold = true;
    // Two earned stars and an empty one, the middle one raised by 25 to form an arch.
    for (int i = 0; i < 3; ++i)
        ui::CreateImage(panel, "Star" + std::to_string(i), i < 2 ? "star" : "star_empty",
                        {-150.0f + 150.0f * i, 110.0f + (i == 1 ? 25.0f : 0.0f)}, {130.0f, 130.0f});
    ui::CreateImage(panel, "RewardCoin", "coin", {-90.0f, -20.0f}, {70.0f, 70.0f});
    ui::CreateText(panel, "Reward", "+300", {40.0f, -20.0f}, {200.0f, 70.0f}, 52.0f, Theme::kGold)
        ->bold = true;
    ui::CreateText(panel, "MusicLabel", "Music", {-230.0f, -110.0f}, {200.0f, 50.0f}, 34.0f)
        ->alignment = ui::TextAlign::Left;
    ui::CreateToggle(panel, "Music", {-60.0f, -110.0f}, {110.0f, 52.0f}, true);
    ui::CreateSlider(panel, "Volume", {190.0f, -110.0f}, {260.0f, 36.0f}, 0.7f)->fillColor =
        Theme::kStamina;
    ui::CreateButton(panel, "Menu", "MENU", {-200.0f, -235.0f}, {300.0f, 110.0f},
                     Theme::kButtonSecondary);
    ui::Button* next = ui::CreateButton(panel, "Next", "NEXT", {200.0f, -235.0f}, {300.0f, 110.0f},
                                        Theme::kButton);
    next->gameObject().AddComponent<ui::Shine>()->period = 1.6f;
    ui::Button* close = ui::CreateButton(panel, "Close", "", {420.0f, 280.0f}, {100.0f, 100.0f},
                                         Theme::kButtonDanger);
    close->gameObject().GetComponent<ui::Image>()->cornerRadius = 50.0f;
    ui::CreateImage(&close->gameObject(), "Icon", "close", {0.0f, 0.0f}, {84.0f, 84.0f});
    close->gameObject().AddComponent<engine::BackButton>();
    // Holds a reference to the world long after this function returns; that works because the
    // button belongs to that world. The click deactivates the canvas the button itself sits on.
    close->onClick.AddListener([&world] { ShowPopup(world, false); });
    canvas->SetActive(false);
}

}  // namespace

// Only stores the builder; nothing is made until the scene is loaded, and each load runs it
// afresh.
void RegisterShowcaseScene(engine::SceneManager& scenes) {
    scenes.RegisterScene(kSceneName, [](engine::World& world) {
        gStrikes = 0;
        gPauses = 0;
        BuildWorld(world);
        BuildHud(world, world.FindByPath("Lion"));
        BuildPopup(world);
    });
}

// Does nothing when the canvas is not found, as when another scene is loaded. Showing depends on
// the lookup finding inactive objects, since the canvas starts out inactive.
void ShowPopup(engine::World& world, bool shown) {
    if (engine::GameObject* canvas = world.FindByPath("PopupCanvas")) canvas->SetActive(shown);
}

int StrikePresses() {
    return gStrikes;
}
int PausePresses() {
    return gPauses;
}

}  // namespace showcase
