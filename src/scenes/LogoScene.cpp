/*
 * Builds the opening title screen: it sets up the long-lived controllers, then a canvas that
 * carries LogoScript and the game's title.
 */
#include "core/LogoScript.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/FlowScenes.h"
#include "scenes/LongLivedControllers.h"

namespace scenes {

namespace ui = engine::ui;

void BuildLogoScene(engine::World& world) {
    AddLongLivedControllers(world);  // the first copies: they serve the whole run
    engine::GameObject* canvas = ui::CreateCanvas(world, "LogoCanvas", CanvasOrder::kScreen);
    canvas->AddComponent<LogoScript>();
    // Made before the texts so that it lies behind them; the empty position and size are left to
    // CreatePanel.
    ui::CreatePanel(canvas, "Background", {}, {}, ui::Theme::kPanel);
    ui::CreateText(canvas, "Title", "SAVANNA HUNT", {0.0f, 60.0f}, {1400.0f, 200.0f}, 150.0f,
                   ui::Theme::kGold)
        ->bold = true;
    ui::CreateText(canvas, "Subtitle", "a lion's life", {0.0f, -90.0f}, {1000.0f, 80.0f}, 54.0f);
}

}  // namespace scenes
