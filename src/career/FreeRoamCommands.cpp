// Automation commands of free roam: kill herd animals one a frame, check the herd's size, and
// move the passing day to a time (for screenshots of the savanna at dawn or noon).
#include <memory>

#include "career/GameManager.h"
#include "career/HerdCap.h"
#include "platform/animal/AnimalController.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/render/DayCycle.h"
#include "platform/scene/World.h"

namespace {

using engine::ScriptCall;
using engine::ScriptResult;

// Kills the oldest living herd animal through its normal death; false when none lives.
bool KillOneOfTheHerd() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return false;
    for (const auto& member : gm->AutoAttackAnimals) {
        auto* animal = member ? member->GetComponent<engine::AnimalController>() : nullptr;
        if (!animal || animal->isDead()) continue;
        animal->TakeDamage(animal->tuning.maxHealth * 10.0f);
        return true;
    }
    return false;
}

ScriptResult KillHerd(ScriptCall& call) {
    int count = 0;
    if (call.args.size() != 1 || !engine::detail::ParseArg(call.args[0], count) || count < 1)
        return ScriptResult::Fail("usage: kill-herd N");
    if (!GameManager::instance) return ScriptResult::Fail("kill-herd: no play is running");
    auto left = std::make_shared<int>(count);
    ScriptResult r;
    // One a frame, so every death's new animals arrive before the next kill.
    r.waitUntil = [left] {
        if (*left <= 0) return true;
        if (KillOneOfTheHerd()) --*left;
        return *left <= 0;
    };
    r.timeoutSeconds = static_cast<float>(count) + 30.0f;
    r.timeoutMessage = "kill-herd: the herd ran out of living animals";
    return r;
}

ScriptResult ExpectHerd(ScriptCall& call) {
    int expected = 0;
    if (call.args.size() != 1 || !engine::detail::ParseArg(call.args[0], expected))
        return ScriptResult::Fail("usage: expect-herd N");
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return ScriptResult::Fail("expect-herd: no play is running");
    const int living = LivingHerd(gm->AutoAttackAnimals);
    if (living == expected) return ScriptResult::Ok();
    return ScriptResult::Fail("expected a herd of " + std::to_string(expected) + " got " +
                              std::to_string(living));
}

ScriptResult TimeOfDay(ScriptCall& call) {
    float fraction = 0.0f;
    if (call.args.size() != 1 || !engine::detail::ParseArg(call.args[0], fraction) ||
        !(fraction >= 0.0f && fraction <= 1.0f))
        return ScriptResult::Fail("usage: time-of-day FRACTION (0 to 1 of the day's round)");
    auto* day = call.engine.world.FindObjectOfType<engine::render::DayCycle>();
    if (!day) return ScriptResult::Fail("time-of-day: this scene has no passing day");
    day->JumpTo(fraction);
    return ScriptResult::Ok();
}

[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = engine::ScriptCommands::Get();
    commands.Register("kill-herd", "kill-herd N", KillHerd);
    commands.Register("expect-herd", "expect-herd N", ExpectHerd);
    commands.Register("time-of-day", "time-of-day FRACTION", TimeOfDay);
    return true;
}();

}  // namespace
