#pragma once
// Keys that press on-screen buttons. A scene builder puts a KeyShortcut on a button, naming
// the action whose key presses it (the HUD's strike button plays "strike") or a fixed key;
// the window presses that button through the UI's own press, so the same guards apply as for
// a finger. BackButton marks a panel's back or close button: the key of "pause" (Esc unless
// rebound) presses the topmost active one (an open pop-up's close before the HUD's pause).
#include <cstdint>
#include <string>

#include "platform/input/InputBindings.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class World;

class KeyShortcut : public Component {
  public:
    std::string action;       // the bound action whose key presses it; when empty, key does
    std::string key;          // lower-case key name, as Input spells it
    bool worldClick = false;  // a left click that reaches no UI presses it too

    // The key that presses it now (the action's, after any rebind).
    const std::string& BoundKey() const;
    // The action it plays: its own, or the one bound to its fixed key ("" for none).
    const std::string& BoundAction() const;
};

class BackButton : public Component {};

// The key of a button, shown on it: a small badge whose label follows the KeyShortcut (or,
// for a back button, the pause key) of the button it sits on, so a rebound key shows at once;
// after a pad was last played it names the pad's button for that action instead.
class KeyHint : public Component {
  public:
    // Shown when the button has no shortcut of its own (its key is read elsewhere).
    std::string action;

    void Refresh();
    void Update() override { Refresh(); }

  private:
    // The button's bindings, looked up again only when its components change.
    void LookUpBindings(const GameObject* button);
    std::string Label() const;
    void FitWidth(const std::string& text, float fontSize);

    std::uint64_t shownVersion_ = 0;  // of the bindings, when the badge was last written
    InputDevice shownDevice_ = InputDevice::Keyboard;
    std::string shownKey_, shownAction_;
    float baseWidth_ = 0.0f, baseX_ = 0.0f;  // the badge as made, before any widening
    bool first_ = true;
    const GameObject* lookedAt_ = nullptr;
    std::uint64_t lookedAtVersion_ = 0;
    Ref<KeyShortcut> shortcut_;
    bool back_ = false;
};

// How a key reads on a badge: "F", "SHIFT", "SPACE", "ESC", "1".
std::string KeyLabel(const std::string& key);

// Puts a key badge in the top-left corner of a button (once; a second call returns the first
// badge). The button needs a KeyShortcut or a BackButton for the badge to show anything.
GameObject* AddKeyHint(GameObject& button, float fontSize = 24.0f);

// A key as the window plays it: the pause key presses the topmost back button, any other
// the topmost button bound to it.
GameObject* PressBoundButton(World& world, const InputBindings& bindings, const std::string& key);

// Each presses the topmost bound button that a finger could reach (in UI drawing order) and
// returns its object, or nullptr when none could be pressed.
GameObject* PressKeyShortcut(World& world, const std::string& key);
GameObject* PressWorldClickShortcut(World& world);
GameObject* PressBackButton(World& world);

}  // namespace engine
