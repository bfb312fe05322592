#pragma once
// What a jumping animal meets off the navmesh: the solid boxes around it (rocks, tree trunks,
// the floor itself), each as the box it fills in the world. The feet are a circle on the
// ground plane; a box whose top is above the feet and whose footprint that circle overlaps
// stands in the way, and the highest top under the circle at or below the feet carries them.
// Animals are not in it (their bodies keep apart by their own rule) and neither is anything
// physics moves (falling debris).
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class PhysicsWorld;

struct SolidBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// Feet this much below a top still count as on it (rounding, a frame's fall).
inline constexpr float kStandTolerance = 0.05f;

// The solid boxes whose colliders touch a sphere of radius reach around at, leaving out self
// and its children.
std::vector<SolidBox> SolidBoxesNear(PhysicsWorld& physics, const GameObject& self,
                                     const glm::vec3& at, float reach);

// How deep a circle of radius on the ground plane reaches into the box's footprint; zero or
// less when it does not overlap it.
float FootprintDepth(const SolidBox& box, const glm::vec2& at, float radius);

// How deep the feet are in the boxes rising above them (the deepest one); zero when clear.
float DepthInWalls(const std::vector<SolidBox>& boxes, const glm::vec3& feet, float radius);

// The highest top under the feet circle that is not above the feet (within kStandTolerance);
// floor when there is none.
float SupportUnder(const std::vector<SolidBox>& boxes, const glm::vec3& feet, float radius,
                   float floor);

}  // namespace engine
