/*
 * Builds the level-complete scene: the long-lived controllers, the result screen and the pop-up
 * script, in that order. The screen is a canvas carrying a LevelCompleteManager, which receives
 * the texts, the card and the double-reward button through its fields, while the buttons call back
 * into it by operation name. AddLevelCompleteScreen can also be used without the rest of the scene
 * and returns the component.
 */
#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/window/KeyShortcut.h"
#include "results/LevelCompleteManager.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/results/ResultPanel.h"
#include "scenes/results/ResultScenes.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using results_ui::Column;

// Typed a character every 0.1 s, so each is short enough to finish while the panel is read.
const std::vector<std::string> kTips = {
    "Stalk low and slow: prey bolts when it sees you coming.",
    "Sprint only when you are close; stamina runs out fast.",
    "Rest between hunts to win your stamina back.",
    "Break the hunters' tower before they break you.",
    "Every level won pays 300 coins. Spend them on new lions!",
    "Special powers turn a hard hunt into a short one.",
};

// Joins the class name and the operation into the text BindOperation takes. The compiler does not
// check that text, so renaming an operation means changing its string here too.
void Bind(ui::Button* button, LevelCompleteManager* screen, const char* operation) {
    engine::BindOperation(button->onClick, screen,
                          std::string("LevelCompleteManager.") + operation);
}

// Fills the card with three figures, the wide reward button and a row of three buttons. The "-"
// and "0" are starting texts; the figures are kept in the component so it can replace them. Of the
// buttons, only the double-reward one is kept in a field; the others are just bound.
void AddCompletePanel(engine::GameObject* canvas, LevelCompleteManager* screen) {
    engine::GameObject* card = results_ui::AddCard(canvas, "CompletePanel");
    screen->completepanel = card;
    screen->Leveltext = results_ui::AddFigure(card, "Level", "LEVEL", "-", Column::Left);
    screen->RewardCoinstext = results_ui::AddFigure(card, "Reward", "REWARD", "0", Column::Middle);
    screen->TotalCoinstext = results_ui::AddFigure(card, "Coins", "COINS", "0", Column::Right);
    ui::Button* doubleIt =
        results_ui::AddWideButton(card, "Button2x", "WATCH AD: 2X REWARD", ui::Theme::kGold);
    Bind(doubleIt, screen, "WatchRewarded");
    screen->button2x = &doubleIt->gameObject();
    ui::Button* home =
        results_ui::AddRowButton(card, "Home", "HOME", Column::Left, ui::Theme::kButtonDanger);
    Bind(home, screen, "Home");
    home->gameObject().AddComponent<engine::BackButton>();  // Esc goes home
    Bind(results_ui::AddRowButton(card, "Replay", "REPLAY", Column::Middle,
                                  ui::Theme::kButtonSecondary),
         screen, "Replay");
    Bind(results_ui::AddRowButton(card, "Next", "NEXT", Column::Right, ui::Theme::kButton), screen,
         "Next");
}

}  // namespace

LevelCompleteManager* AddLevelCompleteScreen(engine::World& world) {
    engine::GameObject* canvas = results_ui::AddResultCanvas(world, "Canvas");
    auto* screen = canvas->AddComponent<LevelCompleteManager>();
    results_ui::AddTitle(canvas, "LEVEL COMPLETE!", ui::Theme::kGold);
    screen->RandomText = kTips;
    // At 0.1 s a character the longest tip, 56 characters, takes about 5.6 s to type.
    screen->typewriter.textObject = results_ui::AddFootnote(canvas, "Tip");
    screen->typewriter.leadingCharBeforeDelay = true;
    AddCompletePanel(canvas, screen);
    // The two layout calls come last, once the title, the tip and the card are all on the canvas;
    // a part added below them would miss the arrangement.
    results_ui::CentreUnlessMrec(canvas);
    results_ui::ArrangeForTallWindows(canvas);
    return screen;
}

void BuildLevelCompleteScene(engine::World& world) {
    AddLongLivedControllers(world);
    AddLevelCompleteScreen(world);
    AddPopUpScript(world);
}

}  // namespace scenes
