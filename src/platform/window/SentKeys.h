#pragma once
// Keys sent the way the keyboard sends them, for automation that plays with the keys alone:
// in a window a real key event that the next frame's event handling takes (so it presses the
// button bound to it and moves the lion as a finger on the key would), headless straight into
// Input with the same press and the movement axes of WASD and the arrows.
#include <string>

namespace engine {

class Engine;

// False when the window knows no key of that name.
bool SendKey(Engine& engine, const std::string& key, bool down);

}  // namespace engine
