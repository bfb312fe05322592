#pragma once
// Position, rotation and scale of a GameObject, relative to its parent.
//
// The world pose is kept with the local values and worked out again only after a change:
// writing the local values (through the setters, which are the only way in) or re-parenting
// marks the transform and everything under it as changed, so a read of an unchanged pose
// costs one flag test however deep the hierarchy, and a pass over many transforms (the
// physics sync) tells the moved ones from the rest without looking at their parents.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& local);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& local);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& local);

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
    // True when the world pose may differ from the one read with this version: the transform
    // or a parent was written since, or the version is another one. Looks at no parent.
    bool ChangedSince(std::uint64_t version) const { return changed_ || version != version_; }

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

    // The object's parent changed: its world pose is worked out again at the next read.
    void ParentChanged() { MarkChanged(); }

    // Told when the world pose may have changed: at the first write (of this transform or a
    // parent) after the pose was last read, so once a frame for an object moved many times.
    // The physics world keeps its moved colliders so, without looking at the others.
    class Watcher {
      public:
        virtual void PoseMayHaveChanged() = 0;

      protected:
        ~Watcher() = default;
    };
    Watcher* watcher() const { return watcher_; }
    void SetWatcher(Watcher* watcher) { watcher_ = watcher; }

  private:
    const Transform* Parent() const;
    // Marks this transform and those under it: their world poses wait to be worked out again.
    void MarkChanged();
    // Brings the world pose up to date with the local values and the parents'.
    void Refresh() const {
        if (changed_) Recompute();
    }
    void Recompute() const;

    GameObject& owner_;
    Watcher* watcher_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world pose; version_ is 0 until the first read and new (unique across transforms)
    // every time the pose is worked out again. A changed transform's children are changed too
    // (a read brings the parents up to date first), so marking stops at one already marked.
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable std::uint64_t version_ = 0;
    mutable bool changed_ = true;
    mutable bool inverseCurrent_ = false;
};

}  // namespace engine
