#pragma once
// How keys, sticks and mouse motion become the engine's named keys and axes.
#include <string>

#include <glm/glm.hpp>

#include "platform/input/InputBindings.h"

namespace engine {

class Input;

// SDL's name for a key code in lower case ("left shift", "escape", "f11", "w").
std::string KeyName(int sdlKeycode);

// Whether a name is one SDL knows as a key, spelled as KeyName spells it.
bool IsKeyName(const std::string& name);

// SDL's name for a gamepad button ("a", "leftshoulder", "dpup"); "" for none.
std::string PadButtonName(int sdlControllerButton);
// Whether a name is a pad button or one of the triggers ("lefttrigger", "righttrigger").
bool IsPadButtonName(const std::string& name);

// The key a pad button plays: the key of the action bound to it, so a pad plays like the
// keyboard ("" for none). Start pauses and the triggers sprint unless they are bound.
std::string PadButtonKey(const InputBindings& bindings, const std::string& button);

// Which button names a pad of SDL's controller type shows.
InputDevice PadFamily(int sdlControllerType);

// Movement from the keys bound to forward, backward, left and right, and from the arrow keys:
// x is Horizontal, y is Vertical, each -1..1.
glm::vec2 MovementFromKeys(const Input& input);

// A stick axis from SDL's -32768..32767 with a dead zone, in -1..1.
float StickValue(int raw);

}  // namespace engine
