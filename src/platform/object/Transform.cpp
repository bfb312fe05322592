/*
 * Keeps a local position, rotation and scale, and derives the world pose from them and the
 * parent's on demand. A setter that really changes a value marks the transform and its
 * descendants; the next world read goes through Refresh, which recomputes from the topmost changed
 * ancestor down. World setters convert their argument into the parent's space and then use the
 * local setters, so marking happens in one place. Code that writes a local field directly must
 * call MarkChanged, or reads keep returning the old pose.
 */
#include "platform/object/Transform.h"

#include <cstring>
#include <type_traits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/object/GameObject.h"

namespace engine {
namespace {

// Shared by all transforms and raised before use, so the first pose worked out gets 1 and 0 is
// left for a transform not yet read.
std::uint64_t gPoseVersions = 0;

// Bit for bit: a write of the value already there changes nothing, so an animal standing still
// or a level that puts its props where they are does not move their bodies.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    // Comparing bytes makes 0.0 and -0.0 count as different, while a NaN with the same bits counts
    // as unchanged.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

const Transform* Transform::Parent() const {
    GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::MarkChanged() {
    if (changed_) return;
    changed_ = true;
    // The flag is already up here, so ChangedSince answers true inside the watcher's call.
    if (watcher_) watcher_->PoseMayHaveChanged();
    for (const auto& child : owner_.children()) child->transform().MarkChanged();
}

void Transform::SetLocalPosition(const glm::vec3& local) {
    if (SameBits(local, localPosition_)) return;
    localPosition_ = local;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& local) {
    if (SameBits(local, localRotation_)) return;
    localRotation_ = local;
    MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& local) {
    if (SameBits(local, localScale_)) return;
    localScale_ = local;
    MarkChanged();
}

// Kept out of Refresh, so that the common case (nothing changed) stays one test inline.
[[gnu::noinline]] void Transform::Recompute() const {
    const Transform* parent = Parent();
    // The parent's cached fields are read directly below, so they must be current first.
    if (parent) parent->Refresh();
    const glm::mat4 local = LocalMatrix();
    world_ = parent ? parent->world_ * local : local;
    worldRotation_ = parent ? parent->worldRotation_ * localRotation_ : localRotation_;
    // Multiplied per axis, ignoring rotation: a parent of (2, 1, 1) and a child of (1, 3, 1) give
    // (2, 3, 1), even if the child is turned. Only the matrix holds the resulting skew.
    worldScale_ = parent ? parent->worldScale_ * localScale_ : localScale_;
    inverseCurrent_ = false;
    changed_ = false;
    version_ = ++gPoseVersions;
}

// Translation * rotation * scale, built directly rather than as three matrix products.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m(glm::mat3_cast(localRotation_));
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    return m;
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
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->rotation()) * world : world);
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
    // Inverted on first use after a recompute, then shared by later calls until the pose changes
    // again.
    if (!inverseCurrent_) {
        inverse_ = glm::inverse(world_);
        inverseCurrent_ = true;
    }
    return glm::vec3(inverse_ * glm::vec4(world, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    SetLocalRotation(localRotation_ * glm::quat(glm::radians(eulerDegrees)));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // The length is squared, so this means closer than about 1e-6 units.
    if (glm::dot(dir, dir) < 1e-12f) return;  // looking at itself: keep the heading
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up parallel to the view gives no sideways axis: looking straight down with up (0, 1, 0)
    // has a dot of -1, so Z takes over.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0.0f, 0.0f, 1.0f};
    SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
