#pragma once
// Writes what was just drawn into the back buffer as a PNG.
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

namespace engine::render {

// Reads the back buffer (call before the swap). False with the reason in error.
bool WriteBackBufferPng(const std::filesystem::path& file, glm::ivec2 size, std::string& error);

}  // namespace engine::render
