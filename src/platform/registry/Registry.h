#pragma once
// Public operations by "Class.Operation": scene builders bind buttons and events to them by
// name, and automation scripts call them. Arguments arrive as text and are converted to the
// operation's parameter types (int, float, bool, string).
#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Event.h"

namespace engine {

class World;

struct CallResult {
    bool ok = false;
    std::string error;  // why the call did not happen
};

namespace detail {
bool ParseArg(const std::string& text, int& out);
bool ParseArg(const std::string& text, float& out);
bool ParseArg(const std::string& text, bool& out);
inline bool ParseArg(const std::string& text, std::string& out) {
    out = text;
    return true;
}
}  // namespace detail

// A binding made while building a scene to an operation no class registers: the scene it was
// made in, what raises it (a button's path, or the object the call was meant for) and the name.
struct UnboundOperation {
    std::string scene;
    std::string source;
    std::string operation;
};

class Registry {
  public:
    using Invoker = std::function<CallResult(Component&, const std::vector<std::string>&)>;
    struct ClassEntry {
        std::function<Component*()> instance;  // the class-wide `instance`, when it has one
        std::function<bool(const Component&)> isA;
        std::map<std::string, Invoker> operations;
    };

    static Registry& Get();

    ClassEntry& Class(const std::string& name) { return classes_[name]; }
    const ClassEntry* FindClass(const std::string& name) const;
    bool HasOperation(const std::string& qualified) const;

    // The registered instance of the class, else its first active component in the world.
    Component* ResolveTarget(const std::string& className, const World& world) const;
    // Calls "Class.Operation" on target, or on the resolved target when none is given.
    CallResult Call(const std::string& qualified, const std::vector<std::string>& args,
                    const World& world, Component* target = nullptr) const;

    // Every binding to an unregistered operation since the last clear, in the order made.
    const std::vector<UnboundOperation>& unbound() const { return unbound_; }
    void ClearUnbound() { unbound_.clear(); }
    void NoteUnbound(UnboundOperation binding) { unbound_.push_back(std::move(binding)); }

  private:
    std::map<std::string, ClassEntry> classes_;
    std::vector<UnboundOperation> unbound_;
};

// Fluent registration of one class: Bind<GameManager>("GameManager").Instance(...).Op(...).
template <class C>
class ClassBinder {
  public:
    using Class = C;

    explicit ClassBinder(const std::string& name) : entry_(Registry::Get().Class(name)) {
        entry_.isA = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
    }
    ClassBinder& Instance(std::function<C*()> getter) {
        entry_.instance = [getter = std::move(getter)]() -> Component* { return getter(); };
        return *this;
    }
    template <class R, class... A>
    ClassBinder& Op(const std::string& name, R (C::*fn)(A...)) {
        entry_.operations[name] = [fn](Component& target,
                                       const std::vector<std::string>& args) -> CallResult {
            return Invoke(static_cast<C&>(target), fn, args, std::index_sequence_for<A...>{});
        };
        return *this;
    }

  private:
    template <class R, class... A, size_t... I>
    static CallResult Invoke(C& target, R (C::*fn)(A...), const std::vector<std::string>& args,
                             std::index_sequence<I...>) {
        if (args.size() != sizeof...(A))
            return {false, "takes " + std::to_string(sizeof...(A)) + " argument(s), got " +
                               std::to_string(args.size())};
        std::tuple<std::decay_t<A>...> values;
        bool ok = true;
        std::string bad;
        ((ok = ok && (detail::ParseArg(args[I], std::get<I>(values)) || (bad = args[I], false))),
         ...);
        if (!ok) return {false, "bad argument '" + bad + "'"};
        (target.*fn)(std::get<I>(values)...);
        return {true, {}};
    }
    Registry::ClassEntry& entry_;
};

// Connects an event to an operation by name. With a target, the call goes to it and is
// skipped (with a log line) once it is destroyed; without one, the class is resolved when
// the event fires. A name no class registers is an error naming the scene, the button (or the
// target) and the operation, kept in Registry::unbound() for the scene checks.
void BindOperation(Event<>& event, Ref<Component> target, const std::string& qualified,
                   std::vector<std::string> args = {});

}  // namespace engine

// Registers a game class and its operations once, at program start; each operation is named
// once, by its member:
//   SAVANNA_REGISTER(GameManager) { r.Instance([] { return GameManager::instance.Get(); })
//                                    .SAVANNA_OP(PausedLevl)
//                                    .SAVANNA_OP_AS(LogEventInGame, void, const std::string&); }
// SAVANNA_OP_AS picks one of several overloads by its return and parameter types.
#define SAVANNA_OP(Name) Op(#Name, &std::remove_reference_t<decltype(r)>::Class::Name)
#define SAVANNA_OP_AS(Name, ...) \
    Op<__VA_ARGS__>(#Name, &std::remove_reference_t<decltype(r)>::Class::Name)
#define SAVANNA_REGISTER(Type)                                          \
    static void SavannaRegister_##Type(engine::ClassBinder<Type>& r);   \
    [[maybe_unused]] static const bool kSavannaRegistered_##Type = [] { \
        engine::ClassBinder<Type> binder(#Type);                        \
        SavannaRegister_##Type(binder);                                 \
        return true;                                                    \
    }();                                                                \
    static void SavannaRegister_##Type(engine::ClassBinder<Type>& r)
