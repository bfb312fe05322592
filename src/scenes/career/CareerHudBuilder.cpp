/*
 * Builds the play HUD and stores the handles through which the GameManager reaches it.
 * BuildCareerHud goes first, WireCombat then adds more controls to the "MainGameUI" layer, and
 * AnchorCareerHud comes last, because it pins the children that layer has by then. Until the
 * anchoring, positions are offsets from the middle of a 1920 by 1080 area. Buttons reach the
 * GameManager by operation names, and its parallel lists for powers and task rows rely on the
 * order in which things are built here.
 */
#include "scenes/career/CareerHudBuilder.h"
#include "core/MarkerShapes.h"

#include "career/GameManager.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyLegend.h"
#include "platform/window/KeyShortcut.h"
#include "scenes/CanvasOrder.h"
#include "scenes/FocusPauseBuilder.h"
#include "ui/SoundCaptions.h"
#include "ui/TypingText.h"
#include "ui/UseCountBadge.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

constexpr int kTaskRows = 4;
constexpr int kSpecialPowers = 3;
constexpr float kTaskPanelTop = 270.0f;  // just under the task button

// A plain full-screen layer that holds other UI and takes no presses itself.
GameObject* CreateLayer(GameObject* parent, const std::string& name) {
    GameObject* layer = parent->world().CreateObject(name, parent);
    layer->AddComponent<ui::RectTransform>()->Stretch();
    return layer;
}

// The class prefix is added here, so op is the bare name: "GameResume" is bound as
// "GameManager.GameResume".
ui::Button* Button(GameObject* parent, const std::string& name, const std::string& label,
                   glm::vec2 at, glm::vec2 size, GameManager& gm, const std::string& op,
                   glm::vec4 color = ui::Theme::kButton) {
    ui::Button* button = ui::CreateButton(parent, name, label, at, size, color);
    engine::BindOperation(button->onClick, &gm, "GameManager." + op);
    return button;
}

}  // namespace

// Both badges are children of the button and are handed to a UseCountBadge together with its face.
// The AD badge starts hidden and the count at "0".
ui::Text* AddUseCount(ui::Button& button) {
    GameObject& object = button.gameObject();
    const auto* rect = object.GetComponent<ui::RectTransform>();
    const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(100.0f);
    // The offset is counted from the button's middle: on a 120 by 120 button it is 60 - 22 - 4 =
    // 34 across and 60 - 20 - 4 = 36 up, so the badge ends 4 short of both edges.
    const glm::vec2 badge{44.0f, 40.0f};
    // Inside the top-right corner: a neighbour's key badge sits just beyond it.
    const glm::vec2 corner = size * 0.5f - badge * 0.5f - glm::vec2(4.0f);
    GameObject* count = ui::CreatePanel(&object, "Count", corner, badge, ui::Theme::kPanel);
    // Without this the badge would take the presses meant for the button under it.
    if (auto* face = count->GetComponent<ui::Image>()) face->raycastTarget = false;
    ui::Text* label = ui::CreateText(count, "Text", "0", {0, 0}, badge, 28, ui::Theme::kGold);
    label->bold = true;
    // Twelve wider than the count badge, so a centre 6 further left keeps the right edges in line:
    // on a 120 wide button both end at x = 56.
    GameObject* ad = ui::CreatePanel(&object, "AdBadge", corner - glm::vec2(6.0f, 0.0f),
                                     {56.0f, 40.0f}, ui::Theme::kGold);
    if (auto* face = ad->GetComponent<ui::Image>()) face->raycastTarget = false;
    ui::CreateText(ad, "Text", "AD", {0, 0}, {56.0f, 40.0f}, 26, ui::Theme::kTextDark)->bold = true;
    ad->SetActive(false);
    auto* look = object.AddComponent<UseCountBadge>();
    look->count = label;
    look->face = object.GetComponent<ui::Image>();
    look->countBadge = count;
    look->adBadge = ad;
    return label;
}

// Works on the child named "Text" and does nothing if there is none. The height is set on each
// call, so leaving y out puts the label back at 0, while x stays as it was.
void SetLabelSize(ui::Button& button, float fontSize, float y) {
    if (GameObject* text = button.gameObject().Find("Text")) {
        if (auto* label = text->GetComponent<ui::Text>()) label->fontSize = fontSize;
        if (auto* rect = text->GetComponent<ui::RectTransform>()) rect->anchoredPosition.y = y;
    }
}

namespace {

// Fills the two references it is given, so the GameManager's own fields end up holding the new
// slider and text. The slider is a display that can't be dragged.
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
    // Made before the bars so that it lies behind them. It covers x = -950 to -430, and the rows
    // reach from the captions' left edge at -930 to the percent texts' right edge at -435.
    ui::CreatePanel(hud, "StatsBack", {-690, 455}, {520, 130}, ui::Theme::kPanel);
    BuildBar(hud, "Health", "HEALTH", 485, ui::Theme::kHealth, gm.HEALTHBAR, gm.HEALTHPERCENTTEXT);
    BuildBar(hud, "Stamina", "STAMINA", 425, ui::Theme::kStamina, gm.STAMINABAR,
             gm.STAMINAPERCENTTEXT);
}

void BuildSpecialPowers(GameObject* hud, GameManager& gm) {
    for (int i = 0; i < kSpecialPowers; ++i) {
        const glm::vec2 at{330.0f + 140.0f * i, -450.0f};
        ui::Button* button = ui::CreateButton(hud, "SpecialPower" + std::to_string(i + 1),
                                              "POWER " + std::to_string(i + 1), at, {130, 130},
                                              ui::Theme::kButtonSecondary);
        SetLabelSize(*button, 26.0f, -20.0f);
        auto* tween = button->gameObject().AddComponent<ui::Tween>();
        tween->id = "power";
        tween->property = ui::TweenProperty::Scale;
        tween->from = glm::vec3(0.0f);
        tween->to = glm::vec3(1.0f);
        // Both lists grow together, so an index means the same power in each; BuildPowerBar later
        // binds the buttons by that index.
        gm.SpecialButtons.emplace_back(&button->gameObject());
        gm.SpecialAttackText.emplace_back(AddUseCount(*button));
    }
    // Shares its centre with the power bar button that BuildPowerBar adds later and is 20 larger,
    // so a rim of 10 shows around it.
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
    SetLabelSize(*autoAttack, 30.0f);
    gm.AutoAttackbtn = &autoAttack->gameObject();
    gm.AutoAttackText = AddUseCount(*autoAttack);
    autoAttack->gameObject().SetActive(false);
    ui::Button* stop = ui::CreateButton(hud, "StopAutoAttackButton", "STOP", {820, 170}, {120, 120},
                                        ui::Theme::kButtonDanger);
    SetLabelSize(*stop, 30.0f);
    gm.StopAutoAttackbtn = &stop->gameObject();
    stop->gameObject().SetActive(false);
}

// The shape of the task's target in the icon's corner (set with the icon), for players who
// match the task with its markers by shape.
void AddTaskShape(ui::Image* icon) {
    // Fully transparent, so just the mark shows. Its centre at 22 and half size of 12 reach to 34,
    // which is 6 past the edge of the 56 wide icon.
    GameObject* corner =
        ui::CreatePanel(&icon->gameObject(), "Shape", {22, -22}, {24, 24}, glm::vec4(0.0f));
    corner->AddComponent<ui::ShapeMark>()->color = ui::Theme::kGold;
}

void BuildTaskPanel(GameObject* canvas, GameManager& gm) {
    // Hangs from its top edge under the task button and is as tall as the rows it shows.
    GameObject* panel = ui::CreatePanel(canvas, "TaskPanel", {-720, kTaskPanelTop}, {420, 380});
    // With the pivot at the top edge, a taller panel grows downwards. The task button ends at 320
    // - 38 = 282, so a top at 270 leaves 12 between them; with a middle pivot the panel would
    // cover the button.
    if (auto* rect = panel->GetComponent<ui::RectTransform>()) rect->pivot.y = 1.0f;
    auto* slide = panel->AddComponent<ui::Tween>();
    slide->property = ui::TweenProperty::AnchoredPosition;
    // At x = -1200 the 420 wide panel ends at -990, past the left edge of the 1920 wide area at
    // -960, so the slide starts out of sight.
    slide->from = {-1200.0f, kTaskPanelTop, 0.0f};
    slide->to = {-720.0f, kTaskPanelTop, 0.0f};
    auto* column = panel->AddComponent<ui::ColumnLayout>();
    column->padding = 14.0f;
    column->spacing = 10.0f;
    ui::CreateText(panel, "Title", "TASKS", {0, 0}, {380, 44}, 34, ui::Theme::kGold);
    // Each pass adds one entry to five lists in the GameManager (icon, achieved, target, row and
    // tick), so one index reads a whole task. The rows are made at zero because the column layout
    // stacks them. Four tasks are the most the panel can show.
    for (int i = 0; i < kTaskRows; ++i) {
        GameObject* row = ui::CreatePanel(panel, "Row" + std::to_string(i), {0.0f, 0.0f}, {380, 64},
                                          ui::Theme::kPanelLight);
        ui::Image* icon = ui::CreateImage(row, "Icon", "", {-140, 0}, {56, 56});
        gm.TargetImages.emplace_back(icon);
        AddTaskShape(icon);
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

// The box is a child of the dimming sheet, so one SetActive on the sheet shows or hides both.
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
    // The info box lives for the whole run; the press finds it when it comes.
    ui::Button* info =
        ui::CreateButton(box, "Info", "INFO", {250, 250}, {150, 80}, ui::Theme::kButtonSecondary);
    engine::BindOperation(info->onClick, nullptr, "InfoBox.EnablePanel", {"true"});
    dim->SetActive(false);
    gm.PausePanel = dim;
}

void BuildFades(GameObject* canvas, GameManager& gm) {
    const char* names[] = {"FadeOut", "FadeIn"};
    // Index 0 goes from clear to black and index 1 from black to clear, and FadeImg keeps that
    // order. Both start hidden, since a black sheet left on could cover the screen.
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

// The keys that have no button of their own, in one line between the minimap and the powers,
// above the moves; it follows their bindings and the device last played.
void BuildControlsLegend(GameObject* hud) {
    ui::Text* legend = ui::CreateText(hud, "ControlsLegend",
                                      "WASD move    SHIFT sprint    SPACE jump    drag to look",
                                      {-190, -372}, {860, 40}, 26);
    legend->outline = true;
    // Entries with actions can follow their bindings; looking around has none, so its key text is
    // given outright as "drag".
    legend->gameObject().AddComponent<engine::KeyLegend>()->entries = {
        {.actions = {"forward", "left", "backward", "right"}, .what = "move", .pad = "LEFT STICK"},
        {.actions = {"sprint"}, .what = "sprint"},
        {.actions = {"jump"}, .what = "jump"},
        {.what = "to look", .keys = "drag", .pad = "RIGHT STICK"},
    };
}

// Caption lines for sound cues, low in the middle of the screen, above the keys legend; on
// the canvas itself, so they show whether or not the HUD does.
void BuildCaptions(GameObject* canvas) {
    GameObject* layer = ui::CreatePanel(canvas, "Captions", {0, -260}, {1100, 150}, glm::vec4(0));
    auto* captions = layer->AddComponent<SoundCaptions>();
    // The lines stand at y = 50, 0 and -50, top one first. At 48 high they reach 74 either side of
    // the middle, inside the layer's 75.
    for (int i = 0; i < 3; ++i) {
        ui::Text* line =
            ui::CreateText(layer, "Line" + std::to_string(i), "", {0, 50 - 50 * i}, {1100, 48}, 34);
        line->outline = true;
        line->bold = true;
        captions->lines.emplace_back(line);
    }
}

void BuildIntroLine(GameObject* layer) {
    ui::Text* line = ui::CreateText(layer, "IntroText", "", {0, 290}, {1200, 70}, 38);
    line->outline = true;
    auto* typing = layer->world().CreateObject("TypingText", layer)->AddComponent<TypingText>();
    typing->type = TypingType::autoTyping;
    typing->hideAfterSeconds = 1.5f;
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
    // The icon takes up x = -94 to -46 on the 210 wide button, so the label moves 22 to the right
    // to make room.
    gm.TaskBtnImg = ui::CreateImage(&tasks->gameObject(), "Icon", "task-open", {-70, 0}, {48, 48});
    if (auto* label = tasks->gameObject().Find("Text"))
        if (auto* rect = label->GetComponent<ui::RectTransform>()) rect->anchoredPosition.x = 22.0f;
    // [0] while the panel is open (a close mark), [1] while it is closed (the list).
    gm.TaskBtnsprite = {"task-closed", "task-open"};
    BuildSpecialPowers(hud, gm);
    BuildControlsLegend(hud);
    // Sits on the canvas beside the HUD layer, not in it, so hiding the HUD doesn't hide it and
    // AnchorCareerHud has to pin it separately.
    BuildTaskPanel(canvas, gm);

    // Under the HUD's canvas, so that the objective and pause panels and the fades dim it too.
    GameObject* minimapCanvas =
        ui::CreateCanvas(world, "MiniMapCanvas", scenes::CanvasOrder::kScreen - 1);
    GameObject* frame = ui::CreatePanel(minimapCanvas, "MiniMap", {-770, -350}, {300, 300});
    auto* minimap = frame->AddComponent<ui::Minimap>();
    frame->AddComponent<MarkerShapesSetting>();
    // Read here once, so gm.Player has to be set before the HUD is built.
    minimap->center = gm.Player;
    gm.MiniMapCanvas = minimapCanvas;

    GameObject* letterbox = CreateLayer(canvas, "CutSceneUI");
    // Each bar is 120 high and centred 480 from the middle, so it ends at 540, the edge of the
    // 1080 high area. The objective text shares the lower bar's centre.
    ui::CreatePanel(letterbox, "Top", {0, 480}, {1920, 120}, glm::vec4(0, 0, 0, 1));
    ui::CreatePanel(letterbox, "Bottom", {0, -480}, {1920, 120}, glm::vec4(0, 0, 0, 1));
    gm.CutSceneObjectiveText =
        ui::CreateText(letterbox, "ObjectiveText", "", {0, -480}, {1600, 80}, 40);
    letterbox->SetActive(false);
    gm.CutScneUI = letterbox;
    // Typed while the opening cutscene plays, so over the letter-box rather than in the HUD
    // (which stays hidden until the play is handed over).
    BuildIntroLine(CreateLayer(canvas, "IntroLine"));

    // These calls set the order of the canvas's children: the panels follow the HUD and the
    // letter-box, the fades follow the panels so as to cover them, and the captions come after the
    // fades.
    BuildObjectivePanel(canvas, gm);
    BuildPausePanel(canvas, gm);
    BuildFades(canvas, gm);
    BuildCaptions(canvas);
    scenes::BuildFocusPause(canvas, gm.gameObject());
}

// Has to run after WireCombat, which adds the move buttons and the power bar to the HUD. Without a
// HUD it stops at once, and the panels and fades stay as they were built.
void AnchorCareerHud(engine::World& world, GameManager& gm) {
    GameObject* hud = gm.MainGameUI.Get();
    if (!hud) return;
    // Rows that belong together keep together: the moves and the keys legend in the bottom-left
    // corner, the powers with their bar in the bottom-right one.
    for (const auto& child : hud->children()) {
        const std::string& name = child->name;
        // Searching from position 0 makes this a prefix test, so "SpecialMove1" to "SpecialMove5"
        // match. The "PowerBar" button matches neither test and is left to the nearest-edge pass
        // below, which could split a row whose buttons lie at different distances from the edges.
        if (name.rfind("SpecialMove", 0) == 0 || name == "ControlsLegend")
            ui::PinTo(*child, {0.0f, 0.0f});
        else if (name.rfind("SpecialPower", 0) == 0 || name == "PowerBarContainer")
            ui::PinTo(*child, {1.0f, 0.0f});
    }
    ui::PinChildrenToNearestEdges(*hud);
    if (GameObject* panel = gm.TaskPanel.Get()) ui::PinTo(*panel, {0.0f, 1.0f});
    // The minimap has a canvas of its own and the captions sit outside the HUD layer, so both are
    // looked up by path.
    if (GameObject* minimap = world.FindByPath("MiniMapCanvas/MiniMap"))
        ui::PinTo(*minimap, {0.0f, 0.0f});
    if (GameObject* letterbox = gm.CutScneUI.Get()) ui::PinChildrenToNearestEdges(*letterbox, true);
    if (GameObject* captions = world.FindByPath("Canvas/Captions"))
        ui::PinTo(*captions, {0.5f, 0.0f});
    // The fades were built at 1920 by 1080; stretched, they cover a window of another shape too,
    // where the fixed size could leave edges open.
    for (const auto& fade : gm.FadeImg)
        if (GameObject* f = fade.Get())
            if (auto* rect = f->GetComponent<ui::RectTransform>()) rect->Stretch();
}
