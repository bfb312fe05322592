#pragma once
// View and projection for a view point. The world is left-handed (y up, z forward), and so are
// these matrices; front faces come out clockwise on screen.
#include <glm/glm.hpp>

#include "platform/render/FrameScene.h"

namespace engine::render {

struct CameraMatrices {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProj{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

CameraMatrices MakeCameraMatrices(const ViewPoint& view, float aspect, float maxFar);

}  // namespace engine::render
