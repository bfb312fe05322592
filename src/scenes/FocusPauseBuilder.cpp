/*
 * Builds a dimming panel that is itself a button, puts one line of text on it and ties it to its
 * controller. The panel starts hidden and is handed to the controller as its overlay.
 */
#include "scenes/FocusPauseBuilder.h"

#include "career/FocusPause.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"

namespace scenes {

namespace ui = engine::ui;

// The whole screen is the button that goes on.
void BuildFocusPause(engine::GameObject* canvas, engine::GameObject& owner) {
    // Sits on the owner rather than the panel, so hiding the panel doesn't switch the controller
    // off.
    auto* pause = owner.AddComponent<FocusPause>();
    engine::GameObject* dim =
        ui::CreatePanel(canvas, "FocusPausePanel", {0, 0}, {0, 0}, ui::Theme::kOverlay);
    auto* button = dim->AddComponent<ui::Button>();
    engine::BindOperation(button->onClick, pause, "FocusPause.Continue");
    dim->AddComponent<engine::BackButton>();
    ui::Text* line =
        ui::CreateText(dim, "Text", "Paused \u2014 click to continue", {0, 0}, {1400, 120}, 64);
    line->bold = true;
    dim->SetActive(false);
    pause->overlay = dim;
}

}  // namespace scenes
