#pragma once
// Which key and which gamepad button play each action. Every action has one keyboard key and
// at most one pad button; no key or button plays two actions. The engine defines the actions
// of its own controllers (moving, sprinting, jumping, pausing, full screen); the game defines
// the rest. Key names are Input's ("w", "left shift"), pad button names SDL's ("a",
// "leftshoulder", "dpup"; the triggers are "lefttrigger" and "righttrigger").
//
// A rebind listens: the next key or pad button pressed is heard here instead of playing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the player last played with; prompts name its keys or buttons.
enum class InputDevice { Keyboard, XboxPad, PlayStationPad };

class InputBindings {
  public:
    struct Binding {
        std::string action;
        std::string key, pad;
        std::string defaultKey, defaultPad;
    };
    // What a listen heard: a key, a pad button, or nothing (the other device cancelled it).
    struct Heard {
        std::string name;
        bool pad = false;
    };

    InputBindings();

    // Adds an action (or sets its defaults again) and binds it to them.
    void Define(const std::string& action, const std::string& key, const std::string& pad);
    bool Has(const std::string& action) const { return Find(action) != nullptr; }
    const std::vector<Binding>& all() const { return bindings_; }

    // "" when the action is unknown or has none.
    const std::string& KeyOf(const std::string& action) const;
    const std::string& PadOf(const std::string& action) const;
    const std::string& ActionOfKey(const std::string& key) const;
    const std::string& ActionOfPad(const std::string& button) const;

    // Binds and returns "". When another action holds that key or button nothing changes and
    // its name is returned; an unknown action changes nothing and returns itself.
    std::string BindKey(const std::string& action, const std::string& key);
    std::string BindPad(const std::string& action, const std::string& button);
    void ResetToDefaults();
    // Sets both at once, unchecked: for a loader that has made its keys unique already.
    void Assign(const std::string& action, const std::string& key, const std::string& pad);

    // Grows at every change, so what shows a binding knows when to look again.
    std::uint64_t version() const { return version_; }

    InputDevice lastDevice = InputDevice::Keyboard;

    // The next key (pad false) or pad button (pad true) is heard, not played.
    void Listen(bool pad);
    void StopListening() { listening_.reset(); }
    bool listening() const { return listening_.has_value(); }
    // Offers a pressed key or button to a listen; true when it was taken (do not play it).
    bool Offer(const std::string& name, bool pad);
    std::optional<Heard> TakeHeard();

  private:
    Binding* Find(const std::string& action);
    const Binding* Find(const std::string& action) const;
    std::string Bind(const std::string& action, const std::string& name,
                     std::string Binding::*slot);

    std::vector<Binding> bindings_;
    std::uint64_t version_ = 1;
    std::optional<bool> listening_;  // the device listened to
    std::optional<Heard> heard_;
};

// How a pad button reads on a badge for that pad family: "X", "LB", "SQUARE", "L1".
std::string PadButtonLabel(const std::string& button, InputDevice family);

}  // namespace engine
