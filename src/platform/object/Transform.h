#pragma once
// Position, rotation and scale of a GameObject, relative to its parent.
//
// The world pose is kept with the local values and the parent's pose it was worked out from,
// and worked out again only once one of them changed (the local fields may be written
// directly, so every read compares them), so reading a position deep in a hierarchy costs a
// few comparisons instead of a matrix product per parent.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;  // degrees, world
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    // The world position, rotation and scale from one look at the parents, with a number that
    // changes whenever that pose is worked out again (equal numbers: the same pose).
    struct WorldPose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        std::uint64_t version;
    };
    WorldPose worldPose() const;

    glm::vec3 forward() const;  // +Z
    glm::vec3 right() const;    // +X
    glm::vec3 up() const;       // +Y

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const glm::vec3& eulerDegrees);  // about the object's own axes
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    GameObject& gameObject() const { return owner_; }

    // While one lives, every transform is brought up to date at most once: for passes that
    // read many poses under shared parents and change none (the physics sync). Nothing may
    // write a transform while it lives.
    class ReadOnlyPass {
      public:
        ReadOnlyPass();
        ~ReadOnlyPass();
        ReadOnlyPass(const ReadOnlyPass&) = delete;
        ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;
    };

  private:
    const Transform* Parent() const;
    // Brings the world pose up to date with the local values and the parents'.
    void Refresh() const;
    bool Stale(const Transform* parent) const;
    void Recompute(const Transform* parent) const;

    GameObject& owner_;
    // The world pose and what it was made from; version_ is 0 until the first read and new
    // (unique across transforms) every time the pose is worked out again.
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable glm::vec3 madeFromPosition_{0.0f};
    mutable glm::quat madeFromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 madeFromScale_{1.0f};
    mutable const Transform* madeFromParent_ = nullptr;
    mutable std::uint64_t madeFromParentVersion_ = 0;
    mutable std::uint64_t version_ = 0;
    mutable std::uint64_t checkedInPass_ = 0;
    mutable bool inverseCurrent_ = false;
};

}  // namespace engine
