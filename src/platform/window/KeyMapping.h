#pragma once
// How keys, sticks and mouse motion become the engine's named keys and axes.
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Input;

// SDL's name for a key code in lower case ("left shift", "escape", "f11", "w").
std::string KeyName(int sdlKeycode);

// The key a gamepad button stands for, so a pad plays like the keyboard ("" for none).
std::string GamepadButtonKey(int sdlControllerButton);

// Movement from WASD and the arrow keys: x is Horizontal, y is Vertical, each -1..1.
glm::vec2 MovementFromKeys(const Input& input);

// A stick axis from SDL's -32768..32767 with a dead zone, in -1..1.
float StickValue(int raw);

}  // namespace engine
