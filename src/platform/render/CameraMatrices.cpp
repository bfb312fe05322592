/*
 * Derives the camera's axes from its rotation, builds a left-handed view from them, and multiplies
 * it into a projection with GL's -1 to 1 depth.
 */
#include "platform/render/CameraMatrices.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

CameraMatrices MakeCameraMatrices(const ViewPoint& view, float aspect, float maxFar) {
    CameraMatrices m;
    m.position = view.position;
    m.forward = glm::normalize(view.rotation * glm::vec3(0.0f, 0.0f, 1.0f));
    m.up = glm::normalize(view.rotation * glm::vec3(0.0f, 1.0f, 0.0f));
    m.right = glm::normalize(view.rotation * glm::vec3(1.0f, 0.0f, 0.0f));
    m.view = glm::lookAtLH(m.position, m.position + m.forward, m.up);
    const float nearClip = std::max(view.nearClip, 0.01f);
    // Far is held against the near already raised: 0 and 0 become 0.01 and 1.01. maxFar must not
    // lie below nearClip + 1.
    const float farClip = std::clamp(view.farClip, nearClip + 1.0f, maxFar);
    const float fov = glm::radians(std::clamp(view.fieldOfView, 5.0f, 150.0f));
    m.projection = glm::perspectiveLH_NO(fov, std::max(aspect, 0.01f), nearClip, farClip);
    m.viewProj = m.projection * m.view;
    return m;
}

}  // namespace engine::render
