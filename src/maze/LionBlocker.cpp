/*
 * Treats the lion as an upright cylinder and pushes it sideways out of the boxes it overlaps.
 * Boxes are taken in list order, each tested from where the earlier pushes have left the lion, and
 * the summed push is then applied as one slide along the navmesh.
 */
#include "maze/LionBlocker.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace {

// How far the lion must move to leave the box, in the ground plane (zero when it is clear).
glm::vec3 PushOut(const engine::BoxCollider& box, const glm::vec3& feet, float radius,
                  float height) {
    const glm::mat4 m = box.transform().LocalToWorld();
    const glm::vec3 center = glm::vec3(m * glm::vec4(box.center, 1.0f));
    const glm::vec3 ax = glm::vec3(m[0]), ay = glm::vec3(m[1]), az = glm::vec3(m[2]);
    const float hx = box.size.x * 0.5f * glm::length(ax);
    const float hy = box.size.y * 0.5f * glm::length(ay);
    const float hz = box.size.z * 0.5f * glm::length(az);
    if (feet.y > center.y + hy || feet.y + height < center.y - hy) return glm::vec3(0.0f);
    glm::vec3 ux{ax.x, 0.0f, ax.z}, uz{az.x, 0.0f, az.z};
    if (glm::length(ux) < 1e-6f || glm::length(uz) < 1e-6f) return glm::vec3(0.0f);
    ux = glm::normalize(ux);
    uz = glm::normalize(uz);
    const glm::vec3 offset{feet.x - center.x, 0.0f, feet.z - center.z};
    const float u = glm::dot(offset, ux), v = glm::dot(offset, uz);
    // The clamp finds the box's nearest point to the lion: with hx 1 and v inside hz, a u of 1.4
    // clamps to 1, so the gap is 0.4 and a radius of 0.6 gives a push of 0.2.
    const float cu = std::clamp(u, -hx, hx), cv = std::clamp(v, -hz, hz);
    const glm::vec3 away = ux * (u - cu) + uz * (v - cv);
    const float gap = glm::length(away);
    if (gap >= radius) return glm::vec3(0.0f);
    if (gap > 1e-5f) return away / gap * (radius - gap);
    // The middle of the lion is inside the box: out through the nearest side.
    const float outU = hx - std::abs(u), outV = hz - std::abs(v);
    // With hx 1 and u 0.8 the side is 0.2 away; the radius is added so that the lion ends up just
    // touching it from outside.
    if (outU < outV) return ux * ((u < 0.0f ? -1.0f : 1.0f) * (outU + radius));
    return uz * ((v < 0.0f ? -1.0f : 1.0f) * (outV + radius));
}

}  // namespace

void LionBlocker::LateUpdate() {
    const glm::vec3 feet = transform().position();
    glm::vec3 push{0.0f};
    for (const auto& ref : blockers) {
        engine::BoxCollider* box = ref.Get();
        if (box && box->IsActiveAndEnabled()) push += PushOut(*box, feet + push, radius, height);
    }
    if (glm::dot(push, push) < 1e-8f) return;
    glm::vec3 to = feet + push;
    // Without a navigation, or when the slide yields nothing, the lion takes the pushed position
    // as it is.
    if (engine::Navigation* nav = engine::Navigation::Find())
        if (auto slid = nav->MoveAlongSurface(feet, to)) to = *slid;
    transform().SetPosition(to);
}
