// Automation commands of free roam: kill herd animals one a frame, and check the herd's size.
#include <memory>

#include "career/GameManager.h"
#include "career/HerdCap.h"
#include "platform/animal/AnimalController.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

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

[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = engine::ScriptCommands::Get();
    commands.Register("kill-herd", "kill-herd N", KillHerd);
    commands.Register("expect-herd", "expect-herd N", ExpectHerd);
    return true;
}();

}  // namespace
