#include "scenes/career/CareerKeyBindings.h"

#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/window/KeyShortcut.h"

namespace {

// The button plays the action: its key (or pad button) presses it, whatever it is bound to.
void Bind(engine::World& world, const std::string& path, const std::string& action,
          bool worldClick = false) {
    engine::GameObject* button = world.FindByPath(path);
    if (!button) {
        engine::LogWarn("{}: no button at {}", action, path);
        return;
    }
    auto* shortcut = button->AddComponent<engine::KeyShortcut>();
    shortcut->action = action;
    shortcut->worldClick = worldClick;
    engine::AddKeyHint(*button);
}

void MarkBack(engine::World& world, const std::string& path) {
    if (engine::GameObject* button = world.FindByPath(path)) {
        button->AddComponent<engine::BackButton>();
        if (!button->GetComponent<engine::KeyShortcut>()) engine::AddKeyHint(*button);
    } else
        engine::LogWarn("Esc: no button at {}", path);
}

}  // namespace

void AddCareerKeyBindings(engine::World& world) {
    const std::string hud = "Canvas/MainGameUI/";
    Bind(world, hud + "AttackButton", "strike", true);
    Bind(world, hud + "PowerBar", "powerbar");
    const char* powers[] = {"power1", "power2", "power3"};
    for (int i = 0; i < 3; ++i)
        Bind(world, hud + "SpecialPower" + std::to_string(i + 1), powers[i]);
    const char* moves[] = {"move1", "move2", "move3", "move4", "move5"};
    for (int i = 0; i < 5; ++i) Bind(world, hud + "SpecialMove" + std::to_string(i + 1), moves[i]);
    Bind(world, hud + "AutoAttackButton", "autoattack");
    // The pause key (Esc unless rebound): the topmost of these that can be pressed (resume while
    // paused, else pause).
    MarkBack(world, hud + "PauseButton");
    MarkBack(world, "Canvas/PausePanel/Box/Resume");
    MarkBack(world, "Canvas/ObjectivePanel/Box/CloseButton");
}
