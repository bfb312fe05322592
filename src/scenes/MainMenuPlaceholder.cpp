/*
 * Builds a plain main menu with a grid of career levels and a quit button, both answered by
 * MenuPlaceholder on the canvas. It also adds the long-lived controllers, the reward pop-up and
 * the rating manager.
 */
#include <string>

#include "core/MenuPlaceholder.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/FlowScenes.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "ui/RatingManager.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// Twenty levels in five columns make four rows, at y = 225, 75, -75 and -225. A fifth row would
// sit at -375, below the panel's lower edge at -310.
constexpr int kCareerLevels = 20;
constexpr int kColumns = 5;

void AddCareerLevelButtons(engine::GameObject* canvas, MenuPlaceholder* menu) {
    engine::GameObject* grid = ui::CreatePanel(canvas, "CareerLevels", {0.0f, 20.0f},
                                               {1500.0f, 620.0f}, ui::Theme::kPanelLight);
    for (int level = 0; level < kCareerLevels; ++level) {
        const int column = level % kColumns;
        const int row = level / kColumns;
        // Index 7 falls in column 2 and row 1, so x = -560 + 560 = 0 and y = 225 - 150 = 75.
        const glm::vec2 at{-560.0f + column * 280.0f, 225.0f - row * 150.0f};
        const std::string number = std::to_string(level + 1);
        ui::Button* button =
            ui::CreateButton(grid, "Level" + number, "LEVEL " + number, at, {250.0f, 120.0f});
        // The label counts from 1 but the argument from 0: "LEVEL 8" asks for level 7.
        engine::BindOperation(button->onClick, menu, "MenuPlaceholder.PlayCareerLevel",
                              {std::to_string(level)});
    }
}

}  // namespace

void BuildMainMenuPlaceholder(engine::World& world) {
    AddLongLivedControllers(world);
    engine::GameObject* canvas = ui::CreateCanvas(world, "MainMenuCanvas", CanvasOrder::kScreen);
    auto* menu = canvas->AddComponent<MenuPlaceholder>();
    ui::CreatePanel(canvas, "Background", {}, {}, ui::Theme::kPanel);
    ui::CreateText(canvas, "Title", "CAREER", {0.0f, 420.0f}, {1000.0f, 110.0f}, 80.0f,
                   ui::Theme::kGold);
    AddCareerLevelButtons(canvas, menu);
    ui::Button* quit = ui::CreateButton(canvas, "Quit", "QUIT", {0.0f, -400.0f}, {360.0f, 120.0f},
                                        ui::Theme::kButtonDanger);
    engine::BindOperation(quit->onClick, menu, "MenuPlaceholder.QuitGame");
    AddPopUpScript(world);
    world.CreateObject("RatingManager")->AddComponent<RatingManager>();
}

}  // namespace scenes
