#pragma once
// OpenGL reports errors only when asked; the window asks once a frame.
#include <string>

namespace engine::render {

// Reads every pending GL error; returns how many there were and logs each with `where`.
int DrainGlErrors(const std::string& where);

}  // namespace engine::render
