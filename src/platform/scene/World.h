#pragma once
// Owns every GameObject and runs their components' hooks in frame order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {

class World {
  public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object at the roots, or under parent.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    // Destroyed at the end of the frame: it still runs this frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroyed now: no further hook runs, its Refs read empty at once. The memory is
    // released at the end of the frame, so a component may destroy itself in its own hook.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every object that is not long-lived (a scene load).
    void DestroySceneObjects();
    void DestroyEverything();

    // While a batch is open (a scene or a template being built), Awake and OnEnable wait until
    // the batch closes, so that they see every field the builder set.
    void BeginBatch();
    void EndBatch();

    // Frame phases, called by the engine.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame();  // destroy queue, then freeing what was destroyed

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "Root/Child/Grandchild", long-lived objects included; nullptr when missing.
    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Visits every object in tree order (roots in creation order, then depth first).
    void ForEachObject(const std::function<void(GameObject&)>& visit,
                       bool includeInactive = true) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c, includeInactive)) out.push_back(t);
        return out;
    }
    const std::vector<Component*>& components() const { return components_; }
    size_t ObjectCount() const;

  private:
    friend class GameObject;
    friend class Component;

    static bool Eligible(const Component& c, bool includeInactive);
    void Register(Component* component);
    // Awake/OnEnable for a component whose object became active (or that was just added).
    void Activate(Component& component);
    void Deactivate(Component& component);
    void OnHierarchyActiveChanged(GameObject& object, bool nowActive);
    void TakeOut(GameObject& object);  // runs the destroy hooks and unlinks it
    void TakeOut(Component& component);
    std::unique_ptr<GameObject> Unlink(GameObject& object);
    void Compact();

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; destroyed ones until Compact
    std::vector<Component*> pendingAwake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    int batchDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
