#include "platform/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/object/GameObject.h"

namespace engine {
namespace {

std::uint64_t gPoseVersions = 0;

}  // namespace

const Transform* Transform::Parent() const {
    GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

bool Transform::Stale(const Transform* parent) const {
    return version_ == 0 || parent != madeFromParent_ ||
           (parent ? parent->version_ : 0) != madeFromParentVersion_ ||
           localPosition != madeFromPosition_ || localRotation != madeFromRotation_ ||
           localScale != madeFromScale_;
}

void Transform::Refresh() const {
    const Transform* parent = Parent();
    if (parent) parent->Refresh();
    if (!Stale(parent)) return;
    const glm::mat4 local = LocalMatrix();
    world_ = parent ? parent->world_ * local : local;
    worldRotation_ = parent ? parent->worldRotation_ * localRotation : localRotation;
    worldScale_ = parent ? parent->worldScale_ * localScale : localScale;
    inverseCurrent_ = false;
    madeFromPosition_ = localPosition;
    madeFromRotation_ = localRotation;
    madeFromScale_ = localScale;
    madeFromParent_ = parent;
    madeFromParentVersion_ = parent ? parent->version_ : 0;
    version_ = ++gPoseVersions;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::toMat4(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    Refresh();
    return world_;
}

glm::vec3 Transform::position() const {
    Refresh();
    return glm::vec3(world_[3]);
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    localRotation = parent ? glm::inverse(parent->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

Transform::WorldPose Transform::worldPose() const {
    Refresh();
    return {glm::vec3(world_[3]), worldRotation_, worldScale_, version_};
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    Refresh();
    return glm::vec3(world_ * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    Refresh();
    if (!inverseCurrent_) {
        inverse_ = glm::inverse(world_);
        inverseCurrent_ = true;
    }
    return glm::vec3(inverse_ * glm::vec4(world, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    localRotation = localRotation * glm::quat(glm::radians(eulerDegrees));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    if (glm::dot(dir, dir) < 1e-12f) return;  // looking at itself: keep the heading
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0.0f, 0.0f, 1.0f};
    SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
