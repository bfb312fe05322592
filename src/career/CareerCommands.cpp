// Automation commands of career play: kill an enemy (prey or hunter), walk the lion to an
// object, strike.
#include <cmath>
#include <memory>

#include "career/AI_HunterController.h"
#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/NewPlayerController.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AttackVolume.h"
#include "platform/animal/LionController.h"
#include "platform/automation/AxisSteering.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Hit.h"

namespace {

using engine::ScriptCall;
using engine::ScriptResult;

constexpr float kWalkTimeout = 30.0f;       // real seconds before move-to gives up
constexpr float kMazeWalkTimeout = 120.0f;  // a maze's way is long

// The first living enemy whose record names it, killed through its normal death path.
ScriptResult Kill(ScriptCall& call) {
    if (call.args.size() != 1) return ScriptResult::Fail("usage: kill NAME");
    for (EnemyDetails* record : call.engine.world.FindObjectsOfType<EnemyDetails>()) {
        if (record->EnemyName != call.args[0] || !record->IsEnemyAlive) continue;
        if (auto* hunter = record->gameObject().GetComponent<AI_HunterController>()) {
            GameManager* gm = GameManager::instance.Get();
            if (!hunter->isalive || !gm) continue;
            gm->KillHunter(*hunter);
            return ScriptResult::Ok();
        }
        auto* animal = record->gameObject().GetComponent<engine::AnimalController>();
        if (!animal || animal->isDead()) continue;
        animal->TakeDamage(animal->tuning.maxHealth * 10.0f);
        return ScriptResult::Ok();
    }
    return ScriptResult::Fail("no living enemy named " + call.args[0]);
}

engine::AttackVolume* NormalAttackVolume() {
    GameManager* gm = GameManager::instance.Get();
    NewPlayerController* lion = gm ? gm->playercontroller.Get() : nullptr;
    engine::GameObject* trigger = lion ? lion->NormalAttackTrigger.Get() : nullptr;
    return trigger ? trigger->GetComponent<engine::AttackVolume>() : nullptr;
}

bool Overlaps(engine::AttackVolume* volume, const engine::GameObject* target) {
    if (!volume || !target) return false;
    for (engine::GameObject* inside : volume->Inside())
        if (inside == target) return true;
    return false;
}

// Outside career play (a maze) the lion is the "Player" object: it walks the navmesh's way
// and has reached the target once its own trigger touches one of the target's colliders, or
// stands on it (a hole whose ball is in has no collider left).
engine::GameObject* PlayerLion(engine::World& world) {
    if (GameManager* gm = GameManager::instance.Get()) return gm->CurrentPlyer.Get();
    return world.FindWithTag("Player");
}

bool TriggerTouches(engine::Engine& engine, engine::GameObject& lion, engine::GameObject& goal) {
    glm::vec3 gap = goal.transform().position() - lion.transform().position();
    gap.y = 0.0f;
    if (glm::length(gap) < 1.0f) return true;
    for (auto* own : lion.GetComponents<engine::Collider>()) {
        if (!own->isTrigger) continue;
        for (engine::Collider* other : engine::PhysicsWorld::Of(engine).TriggerContacts(*own))
            for (engine::GameObject* o = &other->gameObject(); o; o = o->parent())
                if (o == &goal) return true;
    }
    return false;
}

ScriptResult MoveTo(ScriptCall& call) {
    if (call.args.size() != 1) return ScriptResult::Fail("usage: move-to PATH");
    const std::string path = call.args[0];
    engine::Ref<engine::GameObject> target(call.engine.world.FindByPath(path));
    if (!target) return ScriptResult::Fail("not reached: " + path + " (no object at that path)");
    engine::Engine* engine = &call.engine;
    auto walker = std::make_shared<engine::AxisWalker>();
    ScriptResult r;
    r.waitUntil = [engine, target, walker] {
        const bool career = GameManager::instance.Get() != nullptr;
        engine::GameObject* lion = PlayerLion(engine->world);
        engine::GameObject* goal = target.Get();
        // A checkpoint goes away when reached: gone counts as reached.
        const bool done =
            !lion || !goal || !goal->activeInHierarchy() ||
            (career ? Overlaps(NormalAttackVolume(), goal) : TriggerTouches(*engine, *lion, *goal));
        if (done) {
            engine->input.SetAxis("Horizontal", 0.0f);
            engine->input.SetAxis("Vertical", 0.0f);
            return true;
        }
        // Along the navmesh's way, so a rock or the waterhole between them does not stop it.
        walker->Walk(*engine, *lion, goal->transform().position());
        return false;
    };
    r.timeoutSeconds = GameManager::instance ? kWalkTimeout : kMazeWalkTimeout;
    r.timeoutMessage = "not reached: " + path;
    return r;
}

ScriptResult Strike(ScriptCall& call) {
    if (!call.args.empty()) return ScriptResult::Fail("usage: strike");
    const std::string path = "Canvas/MainGameUI/AttackButton";
    engine::GameObject* button = call.engine.world.FindByPath(path);
    if (!button) return ScriptResult::Fail("not pressable: " + path + " (no object at that path)");
    engine::ui::PressCheck press = engine::ui::Press(call.engine.world, *button);
    if (!press.pressable)
        return ScriptResult::Fail("not pressable: " + path + " (" + press.why + ")");
    return ScriptResult::Ok();
}

[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = engine::ScriptCommands::Get();
    commands.Register("kill", "kill NAME", Kill);
    commands.Register("move-to", "move-to PATH", MoveTo);
    commands.Register("strike", "strike", Strike);
    return true;
}();

}  // namespace
