/*
 * Lets events call component operations by a "Class.Operation" name with text arguments.
 * BindOperation checks the name once when binding and adds a listener; when the event fires, the
 * listener passes the name to Registry::Call, which finds the class and operation, settles on a
 * target and runs it. Failures come back as a CallResult and are logged, and the ParseArg
 * overloads turn strict text into values.
 */
#include "platform/registry/Registry.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

namespace engine {
namespace detail {

bool ParseArg(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12x"; out may already hold 12 by then, so it means nothing after a false return.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseArg(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an old error would otherwise
    // reject a good number.
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    // The end check refuses trailing text such as "1.5m", and isfinite refuses "inf" and "nan",
    // which strtof accepts.
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

bool ParseArg(const std::string& text, bool& out) {
    // The comma stores the value and then returns true, so the result says whether the text was
    // understood, not what it said.
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

}  // namespace detail

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

const Registry::ClassEntry* Registry::FindClass(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

bool Registry::HasOperation(const std::string& qualified) const {
    // The split is at the first dot: "A.B.C" means class "A" and operation "B.C".
    const auto dot = qualified.find('.');
    if (dot == std::string::npos) return false;
    const ClassEntry* entry = FindClass(qualified.substr(0, dot));
    return entry && entry->operations.count(qualified.substr(dot + 1));
}

Component* Registry::ResolveTarget(const std::string& className, const World& world) const {
    const ClassEntry* entry = FindClass(className);
    if (!entry) return nullptr;
    // A class with its own instance function skips the scene search, even when that function
    // returns null.
    if (entry->instance) return entry->instance();
    for (Component* c : world.components())
        if (c && c->IsActiveAndEnabled() && entry->isA(*c)) return c;
    return nullptr;
}

CallResult Registry::Call(const std::string& qualified, const std::vector<std::string>& args,
                          const World& world, Component* target) const {
    // The name is checked before the target, so a wrong name is reported as such even when the
    // scene has no matching component.
    const auto dot = qualified.find('.');
    if (dot == std::string::npos) return {false, "not a Class.Operation name: " + qualified};
    const std::string className = qualified.substr(0, dot);
    const ClassEntry* entry = FindClass(className);
    if (!entry) return {false, "no registered class " + className};
    auto op = entry->operations.find(qualified.substr(dot + 1));
    if (op == entry->operations.end()) return {false, "no registered operation " + qualified};
    if (!target) target = ResolveTarget(className, world);
    if (!target) return {false, "no " + className + " in the scene"};
    // A target given by the caller has not been matched to the class yet, and the operation must
    // not receive another type.
    if (!entry->isA(*target)) return {false, "target is not a " + className};
    return op->second(*target, args);
}

namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    // Walks up to the root, putting each parent in front, which gives a path like "Root/Panel/Ok".
    for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path;
}

// What raises the event: the button whose onClick it is, else the object the call targets.
std::string SourceOf(const Event<>& event, const Component* target, const World& world) {
    // The button is recognised by the address of its onClick, so a copy of the event would not
    // match.
    for (Component* c : world.components())
        if (auto* button = dynamic_cast<ui::Button*>(c); button && &button->onClick == &event)
            return "button " + PathOf(button->gameObject());
    if (target) return "an event bound to " + PathOf(target->gameObject());
    return "an event";
}

// Only reports: the listener is added even when the name is unknown, and each firing then logs the
// failed call.
void CheckBound(const Event<>& event, const Component* target, const std::string& qualified) {
    if (Registry::Get().HasOperation(qualified)) return;
    Engine* engine = Engine::Current();
    UnboundOperation binding{engine ? engine->scenes.ActiveSceneName() : std::string(),
                             engine ? SourceOf(event, target, engine->world) : "an event",
                             qualified};
    LogError("scene \"{}\": {} is bound to {}, which no class registers", binding.scene,
             binding.source, binding.operation);
    // Moved last, because the log call above still reads the fields.
    Registry::Get().NoteUnbound(std::move(binding));
}

}  // namespace

void BindOperation(Event<>& event, Ref<Component> target, const std::string& qualified,
                   std::vector<std::string> args) {
    CheckBound(event, target.Get(), qualified);
    // Remembers whether a target was given at binding time. Without it, a destroyed target would
    // reach Call as null, and Call would pick another component of that class.
    const bool hadTarget = static_cast<bool>(target);
    event.AddListener([target, qualified, args = std::move(args), hadTarget] {
        Component* t = target.Get();
        if (hadTarget && !t) {
            LogDebug("{}: its object is gone; the call is skipped", qualified);
            return;
        }
        // Looked up at each firing, so the call uses the world of the engine running then, not the
        // one at binding time.
        Engine* engine = Engine::Current();
        if (!engine) return;
        CallResult result = Registry::Get().Call(qualified, args, engine->world, t);
        if (!result.ok) LogWarn("{}: {}", qualified, result.error);
    });
}

}  // namespace engine
