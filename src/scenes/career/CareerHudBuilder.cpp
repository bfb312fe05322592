#include "scenes/career/CareerHudBuilder.h"

#include "career/GameManager.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/CanvasOrder.h"
#include "ui/TypingText.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

constexpr int kTaskRows = 4;
constexpr int kSpecialPowers = 3;

// A plain full-screen layer that holds other UI and takes no presses itself.
GameObject* CreateLayer(GameObject* parent, const std::string& name) {
    GameObject* layer = parent->world().CreateObject(name, parent);
    layer->AddComponent<ui::RectTransform>()->Stretch();
    return layer;
}

ui::Button* Button(GameObject* parent, const std::string& name, const std::string& label,
                   glm::vec2 at, glm::vec2 size, GameManager& gm, const std::string& op,
                   glm::vec4 color = ui::Theme::kButton) {
    ui::Button* button = ui::CreateButton(parent, name, label, at, size, color);
    engine::BindOperation(button->onClick, &gm, "GameManager." + op);
    return button;
}

void BuildBar(GameObject* hud, const std::string& name, const std::string& label, float y,
              glm::vec4 color, engine::Ref<ui::Slider>& bar, engine::Ref<ui::Text>& percent) {
    ui::Text* caption = ui::CreateText(hud, name + "Label", label, {-865, y}, {130, 40}, 24);
    caption->alignment = ui::TextAlign::Left;
    bar = ui::CreateSlider(hud, name + "Bar", {-655, y}, {260, 28}, 1.0f);
    bar->fillColor = color;
    bar->interactable = false;
    percent = ui::CreateText(hud, name + "Text", "100%", {-475, y}, {80, 40}, 24);
}

void BuildBars(GameObject* hud, GameManager& gm) {
    ui::CreatePanel(hud, "StatsBack", {-690, 455}, {520, 130}, ui::Theme::kPanel);
    BuildBar(hud, "Health", "HEALTH", 485, ui::Theme::kHealth, gm.HEALTHBAR, gm.HEALTHPERCENTTEXT);
    BuildBar(hud, "Stamina", "STAMINA", 425, ui::Theme::kStamina, gm.STAMINABAR,
             gm.STAMINAPERCENTTEXT);
}

void BuildSpecialPowers(GameObject* hud, GameManager& gm) {
    for (int i = 0; i < kSpecialPowers; ++i) {
        const glm::vec2 at{250.0f + 140.0f * i, -450.0f};
        ui::Button* button = ui::CreateButton(hud, "SpecialPower" + std::to_string(i + 1),
                                              "POWER " + std::to_string(i + 1), at, {130, 130},
                                              ui::Theme::kButtonSecondary);
        auto* tween = button->gameObject().AddComponent<ui::Tween>();
        tween->id = "power";
        tween->property = ui::TweenProperty::Scale;
        tween->from = glm::vec3(0.0f);
        tween->to = glm::vec3(1.0f);
        gm.SpecialButtons.emplace_back(&button->gameObject());
        gm.SpecialAttackText.emplace_back(ui::CreateText(&button->gameObject(), "Count", "0",
                                                         {45, 45}, {50, 40}, 28, ui::Theme::kGold));
    }
    auto* shadow =
        ui::CreateImage(hud, "PowerBtnShadow", "glow", {820, -140}, {140, 140}, ui::Theme::kGold);
    auto* pulse = shadow->gameObject().AddComponent<ui::Tween>();
    pulse->property = ui::TweenProperty::Alpha;
    pulse->from = glm::vec3(0.2f);
    pulse->to = glm::vec3(0.9f);
    pulse->loops = -1;
    gm.powerbtnshadow = &shadow->gameObject();
    ui::Button* autoAttack = ui::CreateButton(hud, "AutoAttackButton", "AUTO", {820, 30},
                                              {120, 120}, ui::Theme::kButtonDanger);
    gm.AutoAttackbtn = &autoAttack->gameObject();
    gm.AutoAttackText = ui::CreateText(&autoAttack->gameObject(), "Count", "0", {45, 45}, {50, 40},
                                       28, ui::Theme::kGold);
    autoAttack->gameObject().SetActive(false);
    ui::Button* stop = ui::CreateButton(hud, "StopAutoAttackButton", "STOP", {820, 170}, {120, 120},
                                        ui::Theme::kButtonDanger);
    gm.StopAutoAttackbtn = &stop->gameObject();
    stop->gameObject().SetActive(false);
}

void BuildTaskPanel(GameObject* canvas, GameManager& gm) {
    GameObject* panel = ui::CreatePanel(canvas, "TaskPanel", {-720, 60}, {420, 380});
    auto* slide = panel->AddComponent<ui::Tween>();
    slide->property = ui::TweenProperty::AnchoredPosition;
    slide->from = {-1200.0f, 60.0f, 0.0f};
    slide->to = {-720.0f, 60.0f, 0.0f};
    ui::CreateText(panel, "Title", "TASKS", {0, 150}, {380, 50}, 34, ui::Theme::kGold);
    for (int i = 0; i < kTaskRows; ++i) {
        GameObject* row =
            ui::CreatePanel(panel, "Row" + std::to_string(i), {0.0f, 80.0f - 75.0f * i}, {380, 64},
                            ui::Theme::kPanelLight);
        gm.TargetImages.emplace_back(ui::CreateImage(row, "Icon", "", {-140, 0}, {56, 56}));
        gm.TaskAchievedText.emplace_back(
            ui::CreateText(row, "Achieved", "0", {0, 0}, {80, 50}, 34));
        gm.TargetTaskText.emplace_back(
            ui::CreateText(row, "Target", "/ 0", {80, 0}, {100, 50}, 34));
        GameObject* tick =
            &ui::CreateImage(row, "Tick", "tick", {150, 0}, {48, 48}, ui::Theme::kButtonSecondary)
                 ->gameObject();
        tick->SetActive(false);
        gm.TaskMainObjects.emplace_back(row);
        gm.TaskCompletedTick.emplace_back(tick);
        row->SetActive(false);
    }
    panel->SetActive(false);
    gm.TaskPanel = panel;
}

void BuildObjectivePanel(GameObject* canvas, GameManager& gm) {
    GameObject* dim =
        ui::CreatePanel(canvas, "ObjectivePanel", {0, 0}, {0, 0}, ui::Theme::kOverlay);
    GameObject* box = ui::CreatePanel(dim, "Box", {0, 0}, {1000, 520});
    ui::CreateText(box, "Title", "OBJECTIVE", {0, 180}, {900, 80}, 56, ui::Theme::kGold);
    gm.ObjectiveMessage = ui::CreateText(box, "Message", "", {0, 30}, {900, 180}, 44);
    Button(box, "CloseButton", "LET'S HUNT", {0, -170}, {420, 110}, gm, "ObjectiveCloseBtn");
    dim->SetActive(false);
    gm.ObjectivePanel = dim;
}

void BuildPausePanel(GameObject* canvas, GameManager& gm) {
    GameObject* dim = ui::CreatePanel(canvas, "PausePanel", {0, 0}, {0, 0}, ui::Theme::kOverlay);
    GameObject* box = ui::CreatePanel(dim, "Box", {0, 0}, {700, 640});
    ui::CreateText(box, "Title", "PAUSED", {0, 230}, {600, 90}, 64, ui::Theme::kGold);
    Button(box, "Resume", "RESUME", {0, 80}, {440, 110}, gm, "GameResume");
    Button(box, "Replay", "REPLAY", {0, -50}, {440, 110}, gm, "ReplayLevl",
           ui::Theme::kButtonSecondary);
    Button(box, "Menu", "MAIN MENU", {0, -180}, {440, 110}, gm, "GoToMenu",
           ui::Theme::kButtonDanger);
    dim->SetActive(false);
    gm.PausePanel = dim;
}

void BuildFades(GameObject* canvas, GameManager& gm) {
    const char* names[] = {"FadeOut", "FadeIn"};
    for (int i = 0; i < 2; ++i) {
        ui::Image* fade =
            ui::CreateImage(canvas, names[i], "", {0, 0}, {1920, 1080}, glm::vec4(0, 0, 0, 1));
        auto* tween = fade->gameObject().AddComponent<ui::Tween>();
        tween->property = ui::TweenProperty::Alpha;
        tween->from = glm::vec3(i == 0 ? 0.0f : 1.0f);
        tween->to = glm::vec3(i == 0 ? 1.0f : 0.0f);
        tween->duration = GameManager::kFadeStepSeconds;
        fade->gameObject().SetActive(false);
        gm.FadeImg.emplace_back(&fade->gameObject());
    }
}

void BuildIntroLine(GameObject* hud) {
    ui::Text* line = ui::CreateText(hud, "IntroText", "", {0, 290}, {1200, 70}, 38);
    line->outline = true;
    auto* typing = hud->world().CreateObject("TypingText", hud)->AddComponent<TypingText>();
    typing->type = TypingType::autoTyping;
    typing->InputText = {""};
    typing->TextBox = line;
}

}  // namespace

void BuildCareerHud(engine::World& world, GameManager& gm) {
    GameObject* canvas = ui::CreateCanvas(world, "Canvas", scenes::CanvasOrder::kScreen);
    GameObject* hud = CreateLayer(canvas, "MainGameUI");
    gm.MainGameUI = hud;
    BuildBars(hud, gm);
    Button(hud, "PauseButton", "II", {870, 470}, {110, 110}, gm, "PausedLevl");
    Button(hud, "AttackButton", "STRIKE", {800, -350}, {220, 220}, gm, "AttackButton",
           ui::Theme::kButtonDanger);
    ui::Button* tasks = Button(hud, "TaskButton", "TASKS", {-840, 320}, {210, 76}, gm,
                               "TaskPanelOpenClose", ui::Theme::kButtonSecondary);
    gm.TaskButton = &tasks->gameObject();
    gm.TaskBtnImg =
        ui::CreateImage(&tasks->gameObject(), "Icon", "task-closed", {-70, 0}, {48, 48});
    if (auto* label = tasks->gameObject().Find("Text"))
        if (auto* rect = label->GetComponent<ui::RectTransform>()) rect->anchoredPosition.x = 22.0f;
    gm.TaskBtnsprite = {"task-open", "task-closed"};
    BuildSpecialPowers(hud, gm);
    BuildIntroLine(hud);
    BuildTaskPanel(canvas, gm);

    GameObject* minimapCanvas =
        ui::CreateCanvas(world, "MiniMapCanvas", scenes::CanvasOrder::kScreen + 1);
    GameObject* frame = ui::CreatePanel(minimapCanvas, "MiniMap", {-770, -350}, {300, 300});
    auto* minimap = frame->AddComponent<ui::Minimap>();
    minimap->center = gm.Player;
    gm.MiniMapCanvas = minimapCanvas;

    GameObject* letterbox = CreateLayer(canvas, "CutSceneUI");
    ui::CreatePanel(letterbox, "Top", {0, 480}, {1920, 120}, glm::vec4(0, 0, 0, 1));
    ui::CreatePanel(letterbox, "Bottom", {0, -480}, {1920, 120}, glm::vec4(0, 0, 0, 1));
    gm.CutSceneObjectiveText =
        ui::CreateText(letterbox, "ObjectiveText", "", {0, -480}, {1600, 80}, 40);
    letterbox->SetActive(false);
    gm.CutScneUI = letterbox;

    BuildObjectivePanel(canvas, gm);
    BuildPausePanel(canvas, gm);
    BuildFades(canvas, gm);
}
