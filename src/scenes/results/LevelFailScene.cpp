/*
 * Puts together the scene shown after a lost level: the long-lived controllers, then a result
 * canvas whose root carries the LevelFailManager, then the pop-up script. While the card is built,
 * pointers to it and to its labels are stored in the manager's fields, and the buttons are tied to
 * the manager by operation name. The placement passes come after the title and the card, because
 * they move children that already exist.
 */
#include <string>

#include "core/FailCause.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/window/KeyShortcut.h"
#include "results/LevelFailManager.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/results/ResultPanel.h"
#include "scenes/results/ResultScenes.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using results_ui::Column;

// The operation travels as text: "Home" becomes "LevelFailManager.Home". The compiler cannot check
// that spelling, so a renamed operation has to be changed in these strings too.
void Bind(ui::Button* button, LevelFailManager* screen, const char* operation) {
    engine::BindOperation(button->onClick, screen, std::string("LevelFailManager.") + operation);
}

void AddFailPanel(engine::GameObject* canvas, LevelFailManager* screen) {
    engine::GameObject* card = results_ui::AddCard(canvas, "LevelFailPanel");
    screen->levelfailpanel = card;
    // Free roam has no level number: the label keeps this text.
    screen->Leveltext = results_ui::AddFigure(card, "Level", "LEVEL", "-", Column::Left);
    screen->Killtext = results_ui::AddFigure(card, "Kills", "KILLS", "0", Column::Middle);
    screen->Coinstext = results_ui::AddFigure(card, "Coins", "COINS", "0", Column::Right);
    screen->Causetext = results_ui::AddMessage(card, "Message", "");
    // The message label above starts empty; the general line and the lines per cause are handed to
    // the manager as data, apart from the widgets.
    screen->generalLine = "The prey got away this time. Try again!";
    screen->causeLines = {
        {fail_cause::kShot, "The hunters shot you down. Keep out of their sight!"},
        {fail_cause::kFight, "You were killed in a fight. Pick your fights with care!"},
        {fail_cause::kPartner, "The lioness was lost. Stay close and protect her!"},
        {fail_cause::kRival, "Your rival reached the finish first. Be quicker!"},
    };
    ui::Button* home =
        results_ui::AddRowButton(card, "Home", "HOME", Column::Left, ui::Theme::kButtonDanger);
    Bind(home, screen, "Home");
    home->gameObject().AddComponent<engine::BackButton>();  // Esc goes home
    Bind(results_ui::AddRowButton(card, "Replay", "REPLAY", Column::Middle, ui::Theme::kButton),
         screen, "RePlayLevelCompelete");
    Bind(results_ui::AddRowButton(card, "MoreGames", "MORE GAMES", Column::Right,
                                  ui::Theme::kButtonSecondary),
         screen, "MOregame");
}

}  // namespace

LevelFailManager* AddLevelFailScreen(engine::World& world) {
    engine::GameObject* canvas = results_ui::AddResultCanvas(world, "Canvas");
    // The manager sits on the canvas and not on the card, because AddCard returns the card
    // inactive and a component on it would be inactive with it.
    auto* screen = canvas->AddComponent<LevelFailManager>();
    results_ui::AddTitle(canvas, "LEVEL FAILED", ui::Theme::kHealth);
    AddFailPanel(canvas, screen);
    results_ui::CentreUnlessMrec(canvas);
    results_ui::ArrangeForTallWindows(canvas);
    return screen;
}

void BuildLevelFailScene(engine::World& world) {
    AddLongLivedControllers(world);
    AddLevelFailScreen(world);
    AddPopUpScript(world);
}

}  // namespace scenes
