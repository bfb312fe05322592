#include "platform/object/Transform.h"

#include <cstring>
#include <type_traits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/object/GameObject.h"

namespace engine {
namespace {

std::uint64_t gPoseVersions = 0;
// The open read-only pass, 0 when none; passes are numbered from 1 and never reused.
std::uint64_t gOpenPass = 0;
std::uint64_t gPasses = 0;

// Bit for bit, which is cheaper than value by value and the same for this purpose (a NaN or
// a -0 that compares differently only costs one more working out).
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) == 12 || sizeof(T) == 16);
    using Tail = std::conditional_t<sizeof(T) == 16, std::uint64_t, std::uint32_t>;
    std::uint64_t headA, headB;
    Tail tailA, tailB;
    std::memcpy(&headA, &a, sizeof headA);
    std::memcpy(&headB, &b, sizeof headB);
    std::memcpy(&tailA, reinterpret_cast<const char*>(&a) + 8, sizeof tailA);
    std::memcpy(&tailB, reinterpret_cast<const char*>(&b) + 8, sizeof tailB);
    return ((headA ^ headB) | static_cast<std::uint64_t>(tailA ^ tailB)) == 0;
}

}  // namespace

Transform::ReadOnlyPass::ReadOnlyPass() {
    gOpenPass = ++gPasses;
}

Transform::ReadOnlyPass::~ReadOnlyPass() {
    gOpenPass = 0;
}

const Transform* Transform::Parent() const {
    GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

bool Transform::Stale(const Transform* parent) const {
    return version_ == 0 || parent != madeFromParent_ ||
           (parent ? parent->version_ : 0) != madeFromParentVersion_ ||
           !SameBits(localPosition, madeFromPosition_) ||
           !SameBits(localRotation, madeFromRotation_) || !SameBits(localScale, madeFromScale_);
}

void Transform::Refresh() const {
    if (gOpenPass != 0) {
        if (checkedInPass_ == gOpenPass) return;
        checkedInPass_ = gOpenPass;
    }
    const Transform* parent = Parent();
    if (parent) parent->Refresh();
    if (Stale(parent)) Recompute(parent);
}

// Kept out of Refresh, so that the common case (nothing changed, a walk up the parents) stays
// a few comparisons without the set-up the matrix work needs.
[[gnu::noinline]] void Transform::Recompute(const Transform* parent) const {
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

// Translation * rotation * scale, built directly rather than as three matrix products.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m(glm::mat3_cast(localRotation));
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = glm::vec4(localPosition, 1.0f);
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
