#pragma once
// Everything the world renderer draws in one frame, gathered from the scene first so that the
// drawing code never walks game objects.
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Environment.h"
#include "platform/render/Model.h"
#include "platform/render/Pose.h"

namespace engine::render {

struct ViewPoint {
    glm::vec3 position{0.0f, 2.0f, -6.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

struct MeshDraw {
    const Model* model = nullptr;
    glm::mat4 transform{1.0f};
    int material = 0;
    glm::vec4 tint{1.0f};
    PoseState pose;
};

struct LineDraw {
    std::vector<glm::vec3> points;
    float width = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
};

struct Sprite {
    glm::vec3 position{0.0f};
    float size = 0.2f;
    glm::vec4 color{1.0f};
};

struct FrameScene {
    bool hasView = false;  // no camera: nothing of the world is drawn
    ViewPoint view;
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    std::vector<Sprite> sprites;
    float time = 0.0f;
    std::optional<Environment> environment;  // the scene's own light, when it has one
};

}  // namespace engine::render
