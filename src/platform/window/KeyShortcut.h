#pragma once
// Keys that press on-screen buttons. A scene builder puts a KeyShortcut on a button (the HUD's
// strike button gets "f"); the window presses that button through the UI's own press, so the
// same guards apply as for a finger. BackButton marks a panel's back or close button: Esc
// presses the topmost active one (an open pop-up's close before the HUD's pause).
#include <cstdint>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class World;

class KeyShortcut : public Component {
  public:
    std::string key;          // lower-case key name, as Input spells it
    bool worldClick = false;  // a left click that reaches no UI presses it too
};

class BackButton : public Component {};

// The key of a button, shown on it: a small badge whose label follows the KeyShortcut (or,
// for a back button, Esc) of the button it sits on, so a rebound key shows at once.
class KeyHint : public Component {
  public:
    void Refresh();
    void Update() override { Refresh(); }

  private:
    // The button's bindings, looked up again only when its components change.
    void LookUpBindings(const GameObject* button);

    std::string shownBinding_;  // the key name the badge shows, as bound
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

// Each presses the topmost bound button that a finger could reach (in UI drawing order) and
// returns its object, or nullptr when none could be pressed.
GameObject* PressKeyShortcut(World& world, const std::string& key);
GameObject* PressWorldClickShortcut(World& world);
GameObject* PressBackButton(World& world);

}  // namespace engine
