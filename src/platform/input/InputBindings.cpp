/*
 * Keeps a table of actions with their current and default key and pad button, searched linearly
 * from either side. BindKey and BindPad share one checked path that turns down a name another
 * action holds, while Define and Assign write without that check. A rebind goes through Listen,
 * then Offer for the next press, then TakeHeard; the heard name is not bound until it is passed to
 * a bind call.
 */
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Lookups return references, so a miss needs a string that outlives the call.
const std::string kNone;

struct PadNames {
    const char* button;
    const char* xbox;
    const char* playStation;
};

constexpr PadNames kPadNames[] = {
    {"a", "A", "CROSS"},
    {"b", "B", "CIRCLE"},
    {"x", "X", "SQUARE"},
    {"y", "Y", "TRIANGLE"},
    {"leftshoulder", "LB", "L1"},
    {"rightshoulder", "RB", "R1"},
    {"lefttrigger", "LT", "L2"},
    {"righttrigger", "RT", "R2"},
    {"leftstick", "LS", "L3"},
    {"rightstick", "RS", "R3"},
    {"back", "VIEW", "SHARE"},
    {"start", "MENU", "OPTIONS"},
    {"guide", "XBOX", "PS"},
    {"dpup", "D-UP", "D-UP"},
    {"dpdown", "D-DOWN", "D-DOWN"},
    {"dpleft", "D-LEFT", "D-LEFT"},
    {"dpright", "D-RIGHT", "D-RIGHT"},
};

}  // namespace

InputBindings::InputBindings() {
    // The engine's own controllers read these; the sticks move and look as well.
    Define("forward", "w", "");
    Define("backward", "s", "");
    Define("left", "a", "");
    Define("right", "d", "");
    Define("sprint", "left shift", "leftstick");
    Define("jump", "space", "a");
    Define("pause", "escape", "b");
    Define("fullscreen", "f11", "");
}

void InputBindings::Define(const std::string& action, const std::string& key,
                           const std::string& pad) {
    Binding* binding = Find(action);
    // Adding may reallocate the vector, so references got earlier from KeyOf, PadOf or the action
    // lookups must not be kept across the Define of a new action.
    if (!binding) binding = &bindings_.emplace_back(Binding{.action = action});
    binding->defaultKey = binding->key = key;
    binding->defaultPad = binding->pad = pad;
    ++version_;
}

InputBindings::Binding* InputBindings::Find(const std::string& action) {
    auto it = std::find_if(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.action == action; });
    return it == bindings_.end() ? nullptr : &*it;
}

const InputBindings::Binding* InputBindings::Find(const std::string& action) const {
    // The other Find only searches, so casting const away modifies nothing, and the result is
    // const again for the caller.
    return const_cast<InputBindings*>(this)->Find(action);
}

const std::string& InputBindings::KeyOf(const std::string& action) const {
    const Binding* binding = Find(action);
    return binding ? binding->key : kNone;
}

const std::string& InputBindings::PadOf(const std::string& action) const {
    const Binding* binding = Find(action);
    return binding ? binding->pad : kNone;
}

const std::string& InputBindings::ActionOfKey(const std::string& key) const {
    if (key.empty()) return kNone;
    for (const Binding& b : bindings_)
        if (b.key == key) return b.action;
    return kNone;
}

const std::string& InputBindings::ActionOfPad(const std::string& button) const {
    // Actions without a pad button store an empty name; without this check an empty query would
    // match the first of them, by default "forward".
    if (button.empty()) return kNone;
    for (const Binding& b : bindings_)
        if (b.pad == button) return b.action;
    return kNone;
}

std::string InputBindings::BindKey(const std::string& action, const std::string& key) {
    return Bind(action, key, &Binding::key);
}

std::string InputBindings::BindPad(const std::string& action, const std::string& button) {
    return Bind(action, button, &Binding::pad);
}

// The slot picks the key or the pad member, so one routine serves both. With the defaults, binding
// "jump" to "w" returns "forward" and changes nothing, while binding it to "space" again succeeds
// without raising the version.
std::string InputBindings::Bind(const std::string& action, const std::string& name,
                                std::string Binding::*slot) {
    Binding* binding = Find(action);
    if (!binding || name.empty()) return action;
    for (const Binding& other : bindings_)
        if (&other != binding && other.*slot == name) return other.action;
    if (binding->*slot != name) {
        binding->*slot = name;
        ++version_;
    }
    return "";
}

void InputBindings::ResetToDefaults() {
    for (Binding& b : bindings_) {
        b.key = b.defaultKey;
        b.pad = b.defaultPad;
    }
    ++version_;
}

void InputBindings::Assign(const std::string& action, const std::string& key,
                           const std::string& pad) {
    if (Binding* binding = Find(action)) {
        binding->key = key;
        binding->pad = pad;
        ++version_;
    }
}

void InputBindings::Listen(bool pad) {
    listening_ = pad;
    // Drops an unread result of the previous listen, so TakeHeard cannot hand it out as the answer
    // to this one.
    heard_.reset();
}

bool InputBindings::Offer(const std::string& name, bool pad) {
    if (!listening_) return false;
    // The other device's press cancels the listen (a keyboard player can always get out).
    heard_ = Heard{.name = *listening_ == pad ? name : std::string(), .pad = *listening_};
    // One press ends the listen; the next one is played unless Listen is called again.
    listening_.reset();
    return true;
}

std::optional<InputBindings::Heard> InputBindings::TakeHeard() {
    // Empties the slot while reading it, so a heard press is delivered once.
    return std::exchange(heard_, std::nullopt);
}

// Any family but PlayStationPad gets the xbox column. A button outside the table falls back to its
// own name in upper case: "misc1" reads "MISC1".
std::string PadButtonLabel(const std::string& button, InputDevice family) {
    for (const PadNames& names : kPadNames)
        if (button == names.button)
            return family == InputDevice::PlayStationPad ? names.playStation : names.xbox;
    std::string label = button;
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}

}  // namespace engine
