/*
 * Gathers the still box colliders around an animal as axis-aligned world boxes, then measures a
 * circle of feet against them: how deep it is in boxes that rise above it, and how high the
 * surface carrying it is. Both measures read the same list, and one height limit splits it, so for
 * given feet a box is either a wall or a support.
 */
#include "platform/animal/SolidGround.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/animal/AnimalController.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool IsAnimal(const GameObject& object) {
    // The collider may sit on a child of the animal, so the parents are searched too.
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->GetComponent<AnimalController>()) return true;
    return false;
}

// The world box a turned and scaled box collider fills.
SolidBox WorldBox(const BoxCollider& box) {
    const Transform& t = box.transform();
    const glm::vec3 half = glm::abs(box.size * t.lossyScale()) * 0.5f;
    const glm::mat3 turn = glm::mat3_cast(t.rotation());
    glm::vec3 extent{0.0f};
    // A 2 by 2 box turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 from its centre along
    // x.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(turn[axis]) * half[axis];
    const glm::vec3 centre = box.WorldCenter();
    return {centre - extent, centre + extent};
}

}  // namespace

std::vector<SolidBox> SolidBoxesNear(PhysicsWorld& physics, const GameObject& self,
                                     const glm::vec3& at, float reach) {
    QueryFilter filter;
    filter.ignore = &self;
    std::vector<SolidBox> boxes;
    for (Collider* collider : physics.OverlapSphereColliders(at, reach, kAllLayers, filter)) {
        auto* box = dynamic_cast<BoxCollider*>(collider);
        if (!box || box->IsDynamic() || IsAnimal(box->gameObject())) continue;
        boxes.push_back(WorldBox(*box));
    }
    return boxes;
}

float FootprintDepth(const SolidBox& box, const glm::vec2& at, float radius) {
    // at.y holds the world z. With a box over 0..4 on both axes and radius 1.5, a centre at (5, 2)
    // lies 1 outside and gives 0.5; one at (1, 2) lies 1 inside and gives 2.5.
    const glm::vec2 nearest{std::clamp(at.x, box.min.x, box.max.x),
                            std::clamp(at.y, box.min.z, box.max.z)};
    const glm::vec2 out = at - nearest;
    if (out.x != 0.0f || out.y != 0.0f) return radius - glm::length(out);
    // The centre is over the box: as deep as the way out is long.
    const float toEdge =
        std::min({at.x - box.min.x, box.max.x - at.x, at.y - box.min.z, box.max.z - at.y});
    return radius + toEdge;
}

float DepthInWalls(const std::vector<SolidBox>& boxes, const glm::vec3& feet, float radius) {
    float deepest = 0.0f;
    for (const SolidBox& box : boxes) {
        // With feet at 1.0 a top at 1.04 is skipped here and left to SupportUnder, while one at
        // 1.06 is a wall.
        if (box.max.y <= feet.y + kStandTolerance) continue;
        deepest = std::max(deepest, FootprintDepth(box, {feet.x, feet.z}, radius));
    }
    return deepest;
}

float SupportUnder(const std::vector<SolidBox>& boxes, const glm::vec3& feet, float radius,
                   float floor) {
    float top = floor;
    for (const SolidBox& box : boxes) {
        if (box.max.y > feet.y + kStandTolerance) continue;
        if (FootprintDepth(box, {feet.x, feet.z}, radius) > 0.0f) top = std::max(top, box.max.y);
    }
    return top;
}

}  // namespace engine
