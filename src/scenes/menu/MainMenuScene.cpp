/*
 * Builds the main menu scene into a given world. One canvas holds the menu controller, and the
 * panel builders receive both, hang their widgets on the canvas and leave pointers to them in the
 * controller's fields. Button presses come back to the controller through operations bound by
 * name. The tall-window layout has to be on the canvas before the panels, because the helpers look
 * for it while the widgets are being made. The keyboard focus frame lives on a canvas of its own,
 * above the dialogs' order.
 */
#include "menu/MainMenuManager.h"
#include "menu/MenuFocus.h"
#include "menu/PortraitLayout.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"
#include "ui/RatingManager.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

constexpr glm::vec4 kDoneColor = kDone;
constexpr glm::vec4 kSelectedColor{1.0f, 0.84f, 0.3f, 1.0f};
constexpr glm::vec4 kUnavailableColor{0.5f, 0.42f, 0.38f, 1.0f};

void AddBackground(engine::GameObject* canvas, MainMenuManager* menu) {
    // A dark full-screen panel is drawn as the evening savanna; a low sun glows over it and
    // swells as the player moves on.
    ui::CreatePanel(canvas, "Background", {}, {}, {0.1f, 0.07f, 0.05f, 1});
    ui::Image* sun = ui::CreateImage(canvas, "Sun", "glow", {0.0f, 120.0f}, {1500.0f, 900.0f},
                                     {1.0f, 0.7f, 0.35f, 0.22f});
    // The swell scales the glow from 0.85 to its full size, so its width grows from 1275 to 1500
    // in 1.2 seconds. The controller keeps the object, not the tween, in bg1.
    auto* swell = sun->gameObject().AddComponent<ui::Tween>();
    swell->property = ui::TweenProperty::Scale;
    swell->from = glm::vec3(0.85f);
    swell->to = glm::vec3(1.0f);
    swell->duration = 1.2f;
    menu->bg1 = &sun->gameObject();
}

void SetTransitions(MainMenuManager* menu) {
    using ui::TransitionProfile;
    // The entries carry no key, and the second and fourth are identical, so only their position
    // tells them apart. Keep the order when changing one.
    menu->transitionsprofile = {{TransitionProfile::CircleWipe, 0.6f},
                                {TransitionProfile::Fade, 0.3f},
                                {TransitionProfile::Diamonds, 0.6f},
                                {TransitionProfile::Fade, 0.3f}};
}

void SetFaces(MainMenuManager* menu) {
    menu->UnlockSprits = {"", kDoneColor};
    menu->playSprits = {"", ui::Theme::kButton};
    menu->lockSprits = {"", kLocked};
    menu->Selectsprit = {"", kSelectedColor};
    menu->unavailableSprit = {"", kUnavailableColor};
    // These two are picture names, the same ones the rate-us stars are built with.
    menu->filled = "star";
    menu->Empty = "star_empty";
}

// A gold frame of four bars; the focus moves it over the focused button.
void AddKeyboardFocus(engine::World& world) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "MenuFocus", CanvasOrder::kDialog + 1);
    auto* focus = canvas->AddComponent<MenuFocus>();
    focus->ignoredRoots = {"AdViews"};  // the banner is no menu button
    // The frame starts switched off. The focus component sits on the canvas instead, so it stays
    // on while the frame is hidden.
    engine::GameObject* frame = AddScreen(canvas, "Frame", false);
    constexpr float kBar = 8.0f;
    struct Side {
        const char* name;
        glm::vec2 anchorMin, anchorMax, size;
    };
    // The anchors span a whole edge and the size adds only the thickness: Top runs from {0, 1} to
    // {1, 1} with size {0, 8}, so the bars follow the frame when it changes size.
    for (const Side& side :
         {Side{"Top", {0, 1}, {1, 1}, {0, kBar}}, Side{"Bottom", {0, 0}, {1, 0}, {0, kBar}},
          Side{"Left", {0, 0}, {0, 1}, {kBar, 0}}, Side{"Right", {1, 0}, {1, 1}, {kBar, 0}}}) {
        ui::Image* bar = ui::CreateImage(frame, side.name, "", {}, {}, ui::Theme::kGold);
        auto* rect = bar->gameObject().GetComponent<ui::RectTransform>();
        rect->anchorMin = side.anchorMin;
        rect->anchorMax = side.anchorMax;
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->sizeDelta = side.size;
        bar->cornerRadius = kBar * 0.5f;
    }
    focus->frame = frame;
}

}  // namespace

void BuildMainMenuScene(engine::World& world) {
    AddLongLivedControllers(world);
    engine::GameObject* canvas = ui::CreateCanvas(world, "MainMenuCanvas", CanvasOrder::kScreen);
    auto* menu = canvas->AddComponent<MainMenuManager>();
    canvas->AddComponent<PortraitLayout>();  // before the panels: they name their tall places
    SetTransitions(menu);
    SetFaces(menu);
    menu->levelUnavailable = CareerLevelAvailability();
    AddBackground(canvas, menu);
    AddMainPanel(canvas, menu);
    AddModePanel(canvas, menu);
    AddLevelPanels(canvas, menu);
    AddLionPanel(canvas, menu);
    // The counter's text is what comes back, and its parent is the box that also holds the coin
    // icon. Pinning that parent moves box, icon and number together.
    ui::Text* coins = AddCoinCounter(canvas, "Coins", {740.0f, 470.0f});
    // The balance keeps to the window's top right corner on a tall or wide screen.
    ui::PinToNearestEdges(*coins->gameObject().parent());
    menu->AllCoinsTxt.push_back(coins);
    AddMenuDialogs(canvas, menu);
    // This panel and the spin wheel also put a button on the main panel, so they come after
    // AddMainPanel.
    AddDailyRewardPanel(canvas, menu);
    AddSpinWheelPanel(canvas, menu);
    AddPopUpScript(world);
    AddKeyboardFocus(world);
    world.CreateObject("RatingManager")->AddComponent<RatingManager>();
}

}  // namespace scenes
