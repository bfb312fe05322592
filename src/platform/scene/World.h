#pragma once
// Owns every GameObject and runs their components' hooks in frame order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {

class World {
  public:
    static constexpr int kMaxSkippedUpdates = 1000;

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

    // Enabled components on active objects come from per-type lists that change as
    // components are switched on and off, so these cost nothing like a walk over the world;
    // asking for inactive ones as well walks every component.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (includeInactive) {
            ++componentScans_;
            for (Component* c : components_)
                if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c, true)) return t;
            return nullptr;
        }
        const std::vector<Component*>& members = Enabled(TypeSlot<T>(), &IsA<T>);
        return members.empty() ? nullptr : Cast<T>(members.front());
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive) {
            ++componentScans_;
            for (Component* c : components_)
                if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c, true)) out.push_back(t);
            return out;
        }
        const std::vector<Component*>& members = Enabled(TypeSlot<T>(), &IsA<T>);
        out.reserve(members.size());
        for (Component* c : members) out.push_back(Cast<T>(c));
        return out;
    }
    const std::vector<Component*>& components() const { return components_; }
    // How many times a lookup walked every component of the world (a type's list being made,
    // or a search that includes inactive components). A steady frame adds none.
    size_t componentScans() const { return componentScans_; }
    size_t ObjectCount() const;

  private:
    friend class GameObject;
    friend class Component;

    // The enabled components on active objects of one type, in creation order.
    struct TypeList {
        bool (*isA)(const Component&);
        std::vector<Component*> members;
    };

    static std::size_t NextTypeSlot();
    template <class T>
    static std::size_t TypeSlot() {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }
    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    static bool AnyComponent(const Component&) { return true; }
    // The slots of the lists of components with an Update, and with a LateUpdate, of their own.
    struct UpdateHooks {};
    struct LateUpdateHooks {};
    static bool HasUpdate(const Component& c) { return !c.noUpdate_; }
    static bool HasLateUpdate(const Component& c) { return !c.noLateUpdate_; }
    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    // The list of a type, made on first use by one walk over the world.
    const std::vector<Component*>& Enabled(std::size_t slot, bool (*isA)(const Component&)) const;
    // Puts the component into (or takes it out of) every type list it belongs to, by whether
    // it is enabled on an active object now.
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);
    // Takes a component out of one list (it turned out not to belong there).
    void DropFromList(Component& component, std::size_t slot);
    // Runs hook on every enabled component of an active object that existed when the phase
    // began, in creation order, from the list of the slot (no walk over the world). A hook
    // may switch components on or off, or destroy them: each is checked when its turn comes.
    template <class Hook>
    void RunPhase(std::size_t slot, bool (*isA)(const Component&), Hook hook);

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
    void SkipUpdates(Component& component, int frames);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; destroyed ones until Compact
    std::vector<Component*> pendingAwake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    mutable std::vector<std::unique_ptr<TypeList>> typeLists_;  // by type slot
    mutable std::vector<TypeList*> liveTypeLists_;
    mutable size_t componentScans_ = 0;
    std::uint64_t listEdits_ = 0;  // changes to the type lists, so a phase knows to look again
    // The list edits when a start pass last left nothing to start: until the lists change, no
    // component waits for its Start.
    std::uint64_t nothingToStartAt_ = ~std::uint64_t{0};
    std::uint64_t nextComponentSerial_ = 1;
    int batchDepth_ = 0;
    bool needsCompact_ = false;
    std::uint64_t updatePass_ = 0;
};

}  // namespace engine
