/*
 * Builds the maze's on-screen controls under one canvas and wires their clicks to the level flow
 * and the guide. BuildMazeHud makes the HUD buttons and stage rows first, then the objective,
 * pause and focus-pause panels. Back markers and layout come last, because both look widgets up by
 * name or path and need them to exist. The objective and pause panels start hidden, and the flow
 * receives pointers through which it can show them. Renaming a widget therefore means changing its
 * lookup string as well.
 */
#include "scenes/maze/MazeHudBuilder.h"

#include <string>

#include "maze/DrawAndStopInputs.h"
#include "maze/LevelManager_MazeMode.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"
#include "scenes/CanvasOrder.h"
#include "scenes/FocusPauseBuilder.h"
#include "scenes/TallWindowLayout.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// The operation is given by its bare name and gets the class prefix here, so "GamePause" is bound
// as "LevelManager_MazeMode.GamePause". Being a string, a misspelt name still compiles.
ui::Button* FlowButton(GameObject* parent, const std::string& name, const std::string& label,
                       glm::vec2 at, glm::vec2 size, LevelManager_MazeMode& flow,
                       const std::string& op, glm::vec4 color = ui::Theme::kButton) {
    ui::Button* button = ui::CreateButton(parent, name, label, at, size, color);
    engine::BindOperation(button->onClick, &flow, "LevelManager_MazeMode." + op);
    return button;
}

// Builds kMazeMostStages rows whatever the maze needs and switches on only the first `stages`:
// with 2, rows 1 and 2 are on while 3 and 4 stay off, and 0 leaves all of them off. The unused
// rows must still exist, since Anchor looks each one up by name.
std::vector<GameObject*> BuildStages(GameObject* hud, int stages) {
    std::vector<GameObject*> rows;
    ui::Text* title =
        ui::CreateText(hud, "StagesTitle", "BALLS", {-830, 470}, {200, 40}, 28, ui::Theme::kGold);
    title->outline = true;
    for (int i = 0; i < kMazeMostStages; ++i) {
        // Rows step 95 units to the right from -880, so the fourth sits at -595; at 84 wide,
        // neighbours keep a gap of 11.
        GameObject* row = ui::CreatePanel(hud, "Stage" + std::to_string(i + 1),
                                          {-880.0f + 95.0f * static_cast<float>(i), 400.0f},
                                          {84, 84}, ui::Theme::kPanel);
        // Creation order matters here: the rows are handed out with their children known by index,
        // so a new child belongs after the tick.
        ui::CreateImage(row, "Ball", "glow", {0, 0}, {60, 60}, {0.95f, 0.3f, 0.25f, 1.0f});
        ui::CreateText(row, "ToDo", std::to_string(i + 1), {0, 0}, {80, 60}, 36);
        GameObject* done =
            &ui::CreateImage(row, "Done", "tick", {0, 0}, {64, 64}, ui::Theme::kButtonSecondary)
                 ->gameObject();
        done->SetActive(false);
        row->SetActive(i < stages);
        rows.push_back(row);
    }
    return rows;
}

// The stage count only picks the wording: 2 or more speaks of each ball and the next door, while
// 1, or 0 for a maze that did not load, gets the singular text.
void BuildObjectivePanel(GameObject* canvas, LevelManager_MazeMode& flow, int stages) {
    GameObject* dim =
        ui::CreatePanel(canvas, "ObjectivePanel", {0, 0}, {0, 0}, ui::Theme::kOverlay);
    GameObject* box = ui::CreatePanel(dim, "Box", {0, 0}, {1000, 520});
    ui::CreateText(box, "Title", "OBJECTIVE", {0, 180}, {900, 80}, 56, ui::Theme::kGold);
    const std::string message =
        stages > 1 ? "Push each ball into its hole to open the next door, then find the way out"
                   : "Push the ball into its hole to open the door, then find the way out";
    ui::CreateText(box, "Message", message, {0, 30}, {900, 180}, 44);
    FlowButton(box, "CloseButton", "LET'S GO", {0, -170}, {420, 110}, flow, "ObjectiveClose");
    dim->SetActive(false);
    // The flow holds the full backdrop, not the box, so switching this one object shows or hides
    // the whole panel.
    flow.ObjectivePanel = dim;
}

void BuildPausePanel(GameObject* canvas, LevelManager_MazeMode& flow) {
    GameObject* dim = ui::CreatePanel(canvas, "PausePanel", {0, 0}, {0, 0}, ui::Theme::kOverlay);
    GameObject* box = ui::CreatePanel(dim, "Box", {0, 0}, {700, 640});
    ui::CreateText(box, "Title", "PAUSED", {0, 230}, {600, 90}, 64, ui::Theme::kGold);
    FlowButton(box, "Resume", "RESUME", {0, 80}, {440, 110}, flow, "GameResume");
    FlowButton(box, "Restart", "RESTART", {0, -50}, {440, 110}, flow, "GameRestart",
               ui::Theme::kButtonSecondary);
    FlowButton(box, "Menu", "MAIN MENU", {0, -180}, {440, 110}, flow, "GoMenu",
               ui::Theme::kButtonDanger);
    dim->SetActive(false);
    flow.PausePanel = dim;
}

// Accepts null because callers pass the result of Find directly; a path that matches nothing
// leaves its button unmarked without a crash.
void MarkBack(GameObject* button) {
    if (button) button->AddComponent<engine::BackButton>();
}

// In its corners whatever the window's shape; in a tall window larger, the stages' row in the
// top-left corner left of the banner.
void Anchor(GameObject* canvas, GameObject* hud) {
    engine::ui::PinChildrenToNearestEdges(*hud);
    namespace tall = scenes::tall_window;
    PortraitLayout& layout = tall::LayoutOf(*canvas);
    tall::Place(layout, *hud, "PauseButton", {-104.0f, -104.0f}, 1.6f);
    tall::Place(layout, *hud, "GuideButton", {-232.0f, 104.0f}, 1.6f);
    // The title goes first and the rows follow in order, so that they are placed as one group
    // rather than each on its own.
    std::vector<GameObject*> stages{hud->Find("StagesTitle")};
    for (int i = 0; i < kMazeMostStages; ++i)
        stages.push_back(hud->Find("Stage" + std::to_string(i + 1)));
    tall::PlaceTogether(layout, stages, {30.0f, -50.0f}, {24.0f, -24.0f}, 1.6f);
    tall::Place(layout, *canvas, "ObjectivePanel/Box", {0.0f, 0.0f}, 1.7f);
    tall::Place(layout, *canvas, "PausePanel/Box", {0.0f, 0.0f}, 2.0f);
    tall::Place(layout, *canvas, "FocusPausePanel/Text", {0.0f, 0.0f}, 1.4f);
}

}  // namespace

std::vector<GameObject*> BuildMazeHud(engine::World& world, LevelManager_MazeMode& flow,
                                      DrawAndStopInputs& guide, int stages) {
    GameObject* canvas = ui::CreateCanvas(world, "Canvas", scenes::CanvasOrder::kScreen);
    GameObject* hud = world.CreateObject("MazeUI", canvas);
    hud->AddComponent<ui::RectTransform>()->Stretch();
    ui::Button* pause =
        FlowButton(hud, "PauseButton", "II", {870, 470}, {110, 110}, flow, "GamePause");
    // The guide's key is read by the guide's own input; the button is for the mouse and touch,
    // and its badge names the key (or pad button) as bound.
    ui::Button* toggle = ui::CreateButton(hud, "GuideButton", "GUIDE", {800, -440}, {260, 100},
                                          ui::Theme::kButtonSecondary);
    engine::BindOperation(toggle->onClick, &guide, "DrawAndStopInputs.GuideToggle");
    // Both the hint object and its KeyHint component may be absent, so each is checked before the
    // badge is tied to the "guide" action.
    if (GameObject* hint = engine::AddKeyHint(toggle->gameObject()))
        if (auto* badge = hint->GetComponent<engine::KeyHint>()) badge->action = "guide";
    auto rows = BuildStages(hud, stages);
    BuildObjectivePanel(canvas, flow, stages);
    BuildPausePanel(canvas, flow);
    scenes::BuildFocusPause(canvas, flow.gameObject());
    // The back marker goes on the button that opens the pause panel and on the two that leave a
    // panel, Resume and the objective's close button.
    MarkBack(&pause->gameObject());
    engine::AddKeyHint(pause->gameObject());
    MarkBack(canvas->Find("PausePanel/Box/Resume"));
    MarkBack(canvas->Find("ObjectivePanel/Box/CloseButton"));
    Anchor(canvas, hud);
    return rows;
}
