#include "platform/render/SkyFloor.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

constexpr int kSamples = 180;
// Below the ground's far edge by this much, so the edge between samples, a bump in the
// floor's reach and rounding never leave an uncovered pixel.
constexpr float kMargin = 0.035f;  // radians, about two degrees

}  // namespace

float SkyFloor(const CameraMatrices& camera, float groundReach) {
    if (camera.position.y <= 0.0f || groundReach <= 0.0f) return 0.0f;
    const float edge = -std::atan2(camera.position.y, groundReach) - kMargin;
    const float cosEdge = std::cos(edge), sinEdge = std::sin(edge);
    // The lowest point on screen of the cone of directions at that elevation, among those in
    // front of the camera near the screen's width.
    float lowest = 2.0f;
    bool seen = false;
    for (int i = 0; i < kSamples; ++i) {
        const float around = glm::two_pi<float>() * static_cast<float>(i) / kSamples;
        const glm::vec3 direction(cosEdge * std::cos(around), sinEdge, cosEdge * std::sin(around));
        const glm::vec4 clip = camera.viewProj * glm::vec4(camera.position + direction, 1.0f);
        if (clip.w <= 1e-4f) continue;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        if (std::abs(ndc.x) > 1.25f) continue;
        seen = true;
        lowest = std::min(lowest, ndc.y);
    }
    // None near the screen: the view is all above the edge (the sky anywhere) or all below it.
    if (!seen) return glm::dot(camera.forward, glm::vec3(0, 1, 0)) < sinEdge ? 1.0f : 0.0f;
    return std::clamp(lowest * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine::render
