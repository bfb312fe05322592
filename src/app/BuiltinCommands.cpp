// The automation runner's own commands; other layers add theirs through ScriptCommands.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "app/PrefsCommand.h"
#include "app/UiAccess.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "platform/window/GameWindow.h"
#include "platform/window/KeyMapping.h"

namespace app {
namespace {

using engine::ScriptCall;
using engine::ScriptResult;

// The name must be the one registered at the bottom of this file, since the usage text is looked
// up by it. Handlers also come here when the number of arguments is right but one of them is
// malformed, so the count shown can be the expected one.
ScriptResult Usage(const ScriptCall& call, const std::string& name) {
    return ScriptResult::Fail("usage: " + engine::ScriptCommands::Get().Usage(name) + " (got " +
                              std::to_string(call.args.size()) + " argument(s))");
}

// strtod stops quietly at the first character it cannot use, so end must reach the end of the
// text: "1.5" passes and "1.5s" does not. It also accepts "inf" and "nan", which isfinite turns
// away.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}

// Returns at once with a condition to be polled rather than blocking, so the engine can go on
// running while the script waits.
ScriptResult Wait(ScriptCall& call) {
    double seconds = 0;
    if (call.args.size() != 1 || !ParseSeconds(call.args[0], seconds)) return Usage(call, "wait");
    engine::Engine* e = &call.engine;
    // The deadline is fixed when the command starts, so it does not drift with how often the
    // condition is polled.
    const double until = e->time.realtimeSinceStartup() + seconds;
    ScriptResult r;
    // The small tolerance keeps rounding in summed frame times from costing one more frame when
    // the clock lands a hair below the deadline.
    r.waitUntil = [e, until] { return e->time.realtimeSinceStartup() + 1e-6 >= until; };
    // The timeout must lie beyond the wait itself, or the wait would count as failed: "wait 2"
    // gets 3 seconds.
    r.timeoutSeconds = static_cast<float>(seconds) + 1.0f;
    return r;
}

ScriptResult Frames(ScriptCall& call) {
    int frames = 0;
    if (call.args.size() != 1 || !engine::detail::ParseArg(call.args[0], frames) || frames < 0)
        return Usage(call, "frames");
    engine::Engine* e = &call.engine;
    // Counted from the current frame: at frame 100, "frames 5" is done once the count reaches 105.
    // With 0 the condition holds from the start.
    const long until = e->time.frameCount() + frames;
    ScriptResult r;
    r.waitUntil = [e, until] { return e->time.frameCount() >= until; };
    // Allows the time the frames take at the fixed step, plus a minute of slack for slow ones.
    r.timeoutSeconds = frames * engine::Time::kFixedStep + 60.0f;
    return r;
}

ScriptResult LoadScene(ScriptCall& call) {
    if (call.args.size() != 1) return Usage(call, "load-scene");
    // A false return is reported as an unknown scene. Otherwise the load is only requested here,
    // and the condition below holds the script back until it is no longer pending, so that later
    // commands find the new scene.
    if (!call.engine.scenes.LoadScene(call.args[0]))
        return ScriptResult::Fail("no scene named " + call.args[0]);
    engine::Engine* e = &call.engine;
    ScriptResult r;
    r.waitUntil = [e] { return !e->scenes.LoadPending(); };
    return r;
}

ScriptResult Press(ScriptCall& call) {
    if (call.args.size() != 1) return Usage(call, "press");
    std::string why;
    // PressPath fills in why when it refuses, and the reason goes into the failure so the script's
    // output tells what stood in the way.
    if (!PressPath(call.engine.world, call.args[0], why))
        return ScriptResult::Fail("not pressable: " + call.args[0] + " (" + why + ")");
    return ScriptResult::Ok();
}

ScriptResult Call(ScriptCall& call) {
    if (call.args.empty()) return Usage(call, "call");
    // The first argument names the operation and the rest are handed to it as text. The empty
    // check above must come first, as begin() + 1 is not valid on an empty list.
    std::vector<std::string> args(call.args.begin() + 1, call.args.end());
    engine::CallResult result = engine::Registry::Get().Call(call.args[0], args, call.engine.world);
    if (!result.ok)
        return ScriptResult::Fail("call failed: " + call.args[0] + " (" + result.error + ")");
    return ScriptResult::Ok();
}

ScriptResult Touches(ScriptCall& call) {
    int count = 0;
    if (call.args.size() != 1 || !engine::detail::ParseArg(call.args[0], count) || count < 0)
        return Usage(call, "touches");
    call.engine.input.SetTouchCount(count);
    return ScriptResult::Ok();
}

ScriptResult Key(ScriptCall& call) {
    if (call.args.size() != 2 || (call.args[1] != "down" && call.args[1] != "up"))
        return Usage(call, "key");
    engine::Input& input = call.engine.input;
    input.SetKey(call.args[0], call.args[1] == "down");
    // In a window the window turns held movement keys into the movement axes every frame;
    // headless nothing else does, so held keys walk the lion here as they would there.
    if (!engine::GameWindow::Open()) {
        // Read after SetKey so that the key just changed is counted. Both axes are written on "up"
        // as well as on "down", so a release changes the movement too.
        const glm::vec2 axes = engine::MovementFromKeys(input);
        input.SetAxis("Horizontal", axes.x);
        input.SetAxis("Vertical", axes.y);
    }
    return ScriptResult::Ok();
}

// A sign makes the move relative: "clock 100" sets the time to 100, "clock +100" goes 100 seconds
// forward and "clock -100" goes 100 back.
ScriptResult Clock(ScriptCall& call) {
    if (call.args.size() != 1) return Usage(call, "clock");
    const std::string& a = call.args[0];
    const bool relative = !a.empty() && (a[0] == '+' || a[0] == '-');
    std::int64_t value = 0;
    // from_chars understands a leading minus but not a plus, so only the plus is stepped over.
    // Reading a[0] is fine even for an empty text, where it gives the terminating null character.
    const char* begin = a.data() + (a[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, a.data() + a.size(), value);
    // A number too large for 64 bits is let through here: from_chars still moves ptr past its
    // digits but leaves value at 0, so both branches below have to look at ec before they use
    // value. A lone "+" fails with another error and gets the usage text.
    if (ptr != a.data() + a.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return Usage(call, "clock");
    constexpr std::int64_t kLatest = engine::Device::kLatestUnixSeconds;
    if (relative) {
        // A move past either end of the clock stops there.
        if (ec == std::errc::result_out_of_range) value = a[0] == '-' ? -kLatest : kLatest;
        call.engine.device.MoveClock(value);
        return ScriptResult::Ok();
    }
    // Here an overflowing number is refused instead of being cut to the limit; without the ec test
    // it would pass as time 0.
    if (ec != std::errc() || value < 0 || value > kLatest)
        return ScriptResult::Fail("clock: Unix seconds must be 0 to " + std::to_string(kLatest));
    call.engine.device.SetClock(value);
    return ScriptResult::Ok();
}

ScriptResult PrefSet(ScriptCall& call) {
    if (call.args.size() != 3) return Usage(call, "pref-set");
    std::string why;
    auto value = ParseValue(call.args[1], call.args[2], why);
    if (!value) return ScriptResult::Fail("pref-set " + call.args[0] + ": " + why);
    engine::SavedState& prefs = *call.engine.prefs;
    const std::string& key = call.args[0];
    // The type named in the script decides which alternative the value holds, and so which setter
    // runs. The last branch relies on text being the one kind left, as std::get throws on a
    // mismatch.
    if (auto* i = std::get_if<std::int32_t>(&*value))
        prefs.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&*value))
        prefs.SetFloat(key, *f);
    else
        prefs.SetString(key, std::get<std::string>(*value));
    return ScriptResult::Ok();
}

ScriptResult Save(ScriptCall& call) {
    if (!call.args.empty()) return Usage(call, "save");
    if (!call.engine.FlushSavedState())
        return ScriptResult::Fail("save failed: " + call.engine.prefs->SaveProblem());
    return ScriptResult::Ok();
}

ScriptResult ExpectScene(ScriptCall& call) {
    if (call.args.size() != 1) return Usage(call, "expect-scene");
    const std::string& actual = call.engine.scenes.ActiveSceneName();
    if (actual == call.args[0]) return ScriptResult::Ok();
    return ScriptResult::Fail("expected scene " + call.args[0] + " got " + actual);
}

// Integers exactly, floats as 32-bit floats, text exactly; a key never written is 0 to a
// number and empty text to text.
bool StoredMatches(const std::optional<engine::SavedState::Value>& stored,
                   const std::string& expected) {
    // The key has no type to go by, so the expected text is tried as a number first: "0" matches
    // and "5" does not. Text that is no number matches only when empty.
    if (!stored) {
        std::string why;
        if (auto asFloat = ParseValue("float", expected, why))
            return std::get<float>(*asFloat) == 0.0f;
        return expected.empty();
    }
    if (auto* i = std::get_if<std::int32_t>(&*stored)) {
        std::string why;
        auto want = ParseValue("int", expected, why);
        // An expected text that does not parse as an integer is a plain mismatch, not an error of
        // its own.
        return want && std::get<std::int32_t>(*want) == *i;
    }
    if (auto* f = std::get_if<float>(&*stored)) {
        std::string why;
        auto want = ParseValue("float", expected, why);
        // Both sides are 32-bit floats, so a stored 0.1f equals an expected "0.1"; compared as a
        // double it would not.
        return want && std::get<float>(*want) == *f;
    }
    return std::get<std::string>(*stored) == expected;
}

ScriptResult ExpectPref(ScriptCall& call) {
    if (call.args.size() != 2) return Usage(call, "expect-pref");
    auto stored = call.engine.prefs->Raw(call.args[0]);
    if (StoredMatches(stored, call.args[1])) return ScriptResult::Ok();
    const std::string actual = stored ? FormatValue(*stored) : "(never written)";
    return ScriptResult::Fail("expected " + call.args[0] + " = " + call.args[1] + " got " + actual);
}

ScriptResult ExpectActive(ScriptCall& call) {
    if (call.args.size() != 2 || (call.args[1] != "true" && call.args[1] != "false"))
        return Usage(call, "expect-active");
    engine::GameObject* object = call.engine.world.FindByPath(call.args[0]);
    // A missing object counts as inactive, so expecting "false" passes for a path that does not
    // exist. The failure message still tells the two cases apart.
    const bool active = object && object->activeInHierarchy();
    if (active == (call.args[1] == "true")) return ScriptResult::Ok();
    return ScriptResult::Fail("expected " + call.args[0] + " active " + call.args[1] + " got " +
                              (object ? (active ? "true" : "false") : "no such object"));
}

// Waits until an object is active (or not), as a player waits for a panel to show.
ScriptResult WaitActive(ScriptCall& call) {
    float seconds = 30.0f;
    if (call.args.size() < 2 || call.args.size() > 3 ||
        (call.args[1] != "true" && call.args[1] != "false") ||
        (call.args.size() == 3 &&
         (!engine::detail::ParseArg(call.args[2], seconds) || seconds <= 0)))
        return Usage(call, "wait-active");
    // The condition outlives this call, so it takes the path and the wanted state by value and
    // only the world by pointer.
    engine::World* world = &call.engine.world;
    const std::string path = call.args[0];
    const bool wanted = call.args[1] == "true";
    ScriptResult result;
    result.waitUntil = [world, path, wanted] {
        // Looked up afresh at each poll, since the object may be created or destroyed during the
        // wait. As in expect-active, a missing one satisfies "false".
        engine::GameObject* object = world->FindByPath(path);
        return (object && object->activeInHierarchy()) == wanted;
    };
    result.timeoutSeconds = seconds;
    result.timeoutMessage = path + " did not become active " + call.args[1];
    return result;
}

ScriptResult ExpectText(ScriptCall& call) {
    if (call.args.size() != 2) return Usage(call, "expect-text");
    engine::GameObject* object = call.engine.world.FindByPath(call.args[0]);
    // A missing object fails even when the expected text is empty, so a mistyped path cannot pass
    // as a blank label.
    if (!object)
        return ScriptResult::Fail("expected text at " + call.args[0] + " got no such object");
    const std::string actual = LabelText(*object);
    if (actual == call.args[1]) return ScriptResult::Ok();
    return ScriptResult::Fail("expected text \"" + call.args[1] + "\" at " + call.args[0] +
                              " got \"" + actual + "\"");
}

ScriptResult Screenshot(ScriptCall& call) {
    if (call.args.size() != 1) return Usage(call, "screenshot");
    // Without a screenshot hook the command succeeds with a note on stderr, so the same script can
    // run headless and in a window.
    if (!call.engine.screenshot) {
        std::cerr << "script:" << call.line << ": screenshot skipped (headless)" << std::endl;
        return ScriptResult::Ok();
    }
    std::string error;
    if (!call.engine.screenshot(call.args[0], error))
        return ScriptResult::Fail("screenshot failed: " + error);
    return ScriptResult::Ok();
}

ScriptResult Echo(ScriptCall& call) {
    std::string text;
    // Arguments are joined by single spaces, with none before the first.
    for (size_t i = 0; i < call.args.size(); ++i) text += (i ? " " : "") + call.args[i];
    std::cout << text << std::endl;  // endl flushes: a reader may be waiting on the line
    return ScriptResult::Ok();
}

// The lambda runs during static initialization, so the commands are registered without a call from
// elsewhere; the constant exists only to trigger it.
[[maybe_unused]] const bool kRegistered = [] {
    auto& c = engine::ScriptCommands::Get();
    c.Register("wait", "wait SECONDS", Wait);
    c.Register("frames", "frames N", Frames);
    c.Register("load-scene", "load-scene NAME", LoadScene);
    c.Register("press", "press PATH", Press);
    c.Register("call", "call Class.Operation [ARGS...]", Call);
    c.Register("touches", "touches N", Touches);
    c.Register("key", "key NAME down|up", Key);
    c.Register("clock", "clock UNIX_SECONDS|+SECONDS", Clock);
    c.Register("pref-set", "pref-set KEY int|float|string VALUE", PrefSet);
    c.Register("save", "save", Save);
    c.Register("expect-scene", "expect-scene NAME", ExpectScene);
    c.Register("expect-pref", "expect-pref KEY VALUE", ExpectPref);
    c.Register("expect-active", "expect-active PATH true|false", ExpectActive);
    c.Register("wait-active", "wait-active PATH true|false [SECONDS]", WaitActive);
    c.Register("expect-text", "expect-text PATH TEXT", ExpectText);
    c.Register("screenshot", "screenshot FILE", Screenshot);
    c.Register("echo", "echo TEXT...", Echo);
    return true;
}();

}  // namespace
}  // namespace app
