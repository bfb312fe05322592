#include "scenes/career/CareerKeyBindings.h"

#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/window/KeyShortcut.h"

namespace {

void Bind(engine::World& world, const std::string& path, const std::string& key,
          bool worldClick = false) {
    engine::GameObject* button = world.FindByPath(path);
    if (!button) {
        engine::LogWarn("key {}: no button at {}", key, path);
        return;
    }
    auto* shortcut = button->AddComponent<engine::KeyShortcut>();
    shortcut->key = key;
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
    Bind(world, hud + "AttackButton", "f", true);
    Bind(world, hud + "PowerBar", "e");
    for (int i = 1; i <= 3; ++i)
        Bind(world, hud + "SpecialPower" + std::to_string(i), std::to_string(i));
    const char* moves[] = {"z", "x", "c", "v", "b"};
    for (int i = 0; i < 5; ++i) Bind(world, hud + "SpecialMove" + std::to_string(i + 1), moves[i]);
    Bind(world, hud + "AutoAttackButton", "q");
    // Esc: the topmost of these that can be pressed (resume while paused, else pause).
    MarkBack(world, hud + "PauseButton");
    MarkBack(world, "Canvas/PausePanel/Box/Resume");
    MarkBack(world, "Canvas/ObjectivePanel/Box/CloseButton");
}
