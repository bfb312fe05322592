#pragma once
// The light and air of the savanna: a warm afternoon sun, a pale hazy horizon.
#include <glm/glm.hpp>

namespace engine::render {

struct Environment {
    glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.62f, 0.66f, 0.25f));  // towards the sun
    glm::vec3 sunColor{0.92f, 0.82f, 0.66f};
    glm::vec3 skyAmbient{0.5f, 0.54f, 0.62f};
    glm::vec3 groundAmbient{0.34f, 0.28f, 0.2f};
    glm::vec3 zenith{0.3f, 0.53f, 0.82f};
    glm::vec3 horizon{0.9f, 0.84f, 0.7f};
    glm::vec3 fog{0.86f, 0.8f, 0.66f};
    float fogStart = 45.0f;
    float fogEnd = 190.0f;
    glm::vec3 grassDry{0.86f, 0.74f, 0.42f};
    glm::vec3 grassGreen{0.62f, 0.66f, 0.3f};
    float shadowRadius = 38.0f;
};

}  // namespace engine::render
