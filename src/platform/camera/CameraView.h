#pragma once
// What a camera shows: a pose and a lens.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Component;
class World;

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // looks along its +Z
    float fieldOfView = 60.0f;                   // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // The virtual camera or main Camera this view comes from; nullptr when there is none.
    const Component* source = nullptr;
};

// The view to show: the active virtual camera with the highest priority (a tie goes to the
// one activated last), else the main camera's own; near and far always come from the main
// camera. A camera counts only while it is enabled on an active object. Used by the renderer
// and by the main camera, which moves itself to this view every LateUpdate.
CameraView ActiveView(const World& world);

}  // namespace engine
