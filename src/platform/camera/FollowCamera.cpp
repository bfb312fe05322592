#include "platform/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    // Into (-180, 180].
    float wrapped = std::fmod(degrees - 180.0f, 360.0f);
    if (wrapped <= 0.0f) wrapped += 360.0f;
    return wrapped - 180.0f;
}

}  // namespace

void FollowCamera::SetAxis(float horizontal, float vertical) {
    horizontal_ = std::isfinite(horizontal) ? WrapDegrees(horizontal) : horizontal_;
    const float low = std::min(minPitch, maxPitch);
    const float high = std::max(minPitch, maxPitch);
    vertical_ = std::isfinite(vertical) ? std::clamp(vertical, low, high) : vertical_;
}

void FollowCamera::ReadInput() {
    Engine* engine = Engine::Current();
    if (!readInput || !engine) return;
    const float step = sensitivity * engine->time.deltaTime();
    // Pushing the stick up looks up, which lowers the pitch.
    SetAxis(horizontal_ + engine->input.GetAxis("Mouse X") * step,
            vertical_ - engine->input.GetAxis("Mouse Y") * step);
}

void FollowCamera::UpdatePose() {
    ReadInput();
    GameObject* followed = target.Get();
    if (!followed) return;
    const glm::quat rotation = glm::angleAxis(glm::radians(horizontal_), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(vertical_), glm::vec3(1, 0, 0));
    const glm::vec3 pivot = followed->transform().position() + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 back = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    float reach = std::max(distance, 0.0f);
    Engine* engine = Engine::Current();
    RaycastHit hit;
    QueryFilter filter;
    filter.ignore = followed;
    if (engine && reach > 0.0f &&
        PhysicsWorld::Of(*engine).Raycast(pivot, back, reach, collisionMask, hit, filter))
        reach = std::max(hit.distance - collisionMargin, 0.0f);
    transform().SetPosition(pivot + back * reach);
    transform().SetRotation(rotation);
}

}  // namespace engine
