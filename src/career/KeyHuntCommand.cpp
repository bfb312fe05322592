// hunt-by-keys: runs a prey down with nothing but the player's keys (the movement keys, Shift,
// Space and the strike key), as someone at the keyboard would, until it is dead. It proves a
// level can be won by hand; move-to and strike steer the axes and press the button instead.
#include <memory>
#include <sstream>
#include <string>

#include "career/GameManager.h"
#include "career/NewPlayerController.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AttackVolume.h"
#include "platform/automation/KeyChaser.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/window/KeyShortcut.h"

namespace {

using engine::ScriptCall;
using engine::ScriptResult;

constexpr float kDefaultGameSeconds = 60.0f;
constexpr float kRealTimeGuard = 900.0f;  // a stalled game still ends the run
constexpr double kStrikeEvery = 0.25;     // game seconds between presses of the strike key
constexpr const char* kStrikeButton = "Canvas/MainGameUI/AttackButton";

struct Hunt {
    engine::KeyChaser keys;
    double startedAt = 0.0;
    double lastStrike = -1e9;
};

bool InStrikeReach(const engine::GameObject& prey) {
    GameManager* gm = GameManager::instance.Get();
    NewPlayerController* lion = gm ? gm->playercontroller.Get() : nullptr;
    engine::GameObject* trigger = lion ? lion->NormalAttackTrigger.Get() : nullptr;
    auto* volume = trigger ? trigger->GetComponent<engine::AttackVolume>() : nullptr;
    if (!volume) return false;
    for (engine::GameObject* inside : volume->Inside())
        if (inside == &prey) return true;
    return false;
}

// The key the strike button is bound to now (a rebind moves it).
std::string StrikeKey(engine::World& world) {
    engine::GameObject* button = world.FindByPath(kStrikeButton);
    auto* shortcut = button ? button->GetComponent<engine::KeyShortcut>() : nullptr;
    return shortcut && !shortcut->BoundKey().empty() ? shortcut->BoundKey() : "f";
}

bool Finished(const engine::GameObject* prey) {
    if (!prey || !prey->activeInHierarchy()) return true;
    auto* animal = prey->GetComponent<engine::AnimalController>();
    return !animal || animal->isDead();
}

ScriptResult HuntByKeys(ScriptCall& call) {
    float limit = kDefaultGameSeconds;
    if (call.args.empty() || call.args.size() > 2 ||
        (call.args.size() == 2 && (!engine::detail::ParseArg(call.args[1], limit) || limit <= 0)))
        return ScriptResult::Fail("usage: hunt-by-keys PATH [GAME_SECONDS]");
    const std::string path = call.args[0];
    engine::Ref<engine::GameObject> prey(call.engine.world.FindByPath(path));
    if (!prey) return ScriptResult::Fail("not hunted: " + path + " (no object at that path)");
    engine::Engine* engine = &call.engine;
    auto hunt = std::make_shared<Hunt>();
    hunt->startedAt = engine->time.time();
    ScriptResult r;
    r.failure = std::make_shared<std::string>();
    r.waitUntil = [engine, prey, hunt, limit, path, failure = r.failure] {
        GameManager* gm = GameManager::instance.Get();
        engine::GameObject* lion = gm ? gm->CurrentPlyer.Get() : nullptr;
        const double now = engine->time.time();
        if (Finished(prey.Get())) {
            hunt->keys.ReleaseAll(*engine);
            return true;
        }
        if (!lion) {
            hunt->keys.ReleaseAll(*engine);
            *failure = "not hunted: " + path + " (no lion in play)";
            return false;
        }
        if (now - hunt->startedAt > limit) {
            hunt->keys.ReleaseAll(*engine);
            std::ostringstream why;
            why << "not hunted: " << path << " (still alive after " << limit << " s of game time)";
            *failure = why.str();
            return false;
        }
        hunt->keys.Step(*engine, *lion, prey->transform().position());
        if (InStrikeReach(*prey) && now - hunt->lastStrike >= kStrikeEvery) {
            hunt->keys.Tap(*engine, StrikeKey(engine->world));
            hunt->lastStrike = now;
        }
        return false;
    };
    r.timeoutSeconds = kRealTimeGuard;
    r.timeoutMessage = "not hunted: " + path;
    return r;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::ScriptCommands::Get().Register("hunt-by-keys", "hunt-by-keys PATH [GAME_SECONDS]",
                                           HuntByKeys);
    return true;
}();

}  // namespace
