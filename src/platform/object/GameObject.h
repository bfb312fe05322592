#pragma once
// A node of the scene: name, tag, layer, active flag, transform, components and children.
// The World owns every GameObject; everyone else holds a Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Marked for destruction at the end of the frame (or already taken out of the scene).
    bool IsDestroying() const { return destroying_; }

    // True for long-lived objects (and their children), which survive scene loads.
    bool persistent() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // Depth-first, this object first; inactive objects only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (GameObject* o = this; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added to this object or taken out of it, so that
    // what a component found on its object can be kept until then.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    GameObject* parent() const { return parent_; }
    // Moves this object under another (nullptr: to the roots). With keepWorld the world
    // position and rotation stay as they were.
    void SetParent(GameObject* newParent, bool keepWorld = false);
    size_t childCount() const { return children_.size(); }
    // nullptr when the index is past the children.
    GameObject* GetChild(size_t index) const;
    // A descendant by a "/"-separated path of names, or nullptr.
    GameObject* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Names from the root down, joined by "/".
    std::string Path() const;

  private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_)
            child->template CollectInChildren<T>(out, includeInactive);
    }

    World& world_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    std::uint64_t componentsVersion_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Switches a referenced object on or off; a reference whose object is gone is skipped.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace engine
