/*
 * Owns the object tree and drives the life cycle of its components, from awake and enable through
 * start and update to disable and destroy. Components get rising serial numbers, and the type
 * lists hold enabled members sorted by them, so a place is found by binary search. Refresh and
 * DropFromList count their edits in listEdits_, which tells the phase loops that a hook changed a
 * list. Destroyed things move to graveyards and are freed in EndFrame or DestroyEverything, after
 * Compact has dropped the raw pointers to them.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

World::~World() {
    DestroyEverything();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    // A parent that is being destroyed takes no new children: an object a hook makes under it
    // becomes a root instead. The parent or roots_ owns the object, and the caller gets a plain
    // pointer.
    if (parent && !parent->destroying_) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return object;
}

void World::Destroy(GameObject* object) {
    // Queuing does not mark the object, so it keeps running until EndFrame and may be queued
    // twice; TakeOut does nothing the second time.
    if (object && !object->destroying_) destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (component && !component->destroying_) componentDestroyQueue_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (object) TakeOut(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component) TakeOut(*component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // DestroySceneObjects reads the flag on roots alone, so keeping a child means keeping the
    // whole tree it sits in.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root != object)
        LogWarn("DontDestroyOnLoad: '{}' is not a root object; keeping its root '{}'", object->name,
                root->name);
    root->persistent_ = true;
}

void World::DestroySceneObjects() {
    // TakeOut removes entries from roots_, so the doomed are copied first. A root that a hook
    // destroys meanwhile still lies in the graveyard, and TakeOut passes over it.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_)
        if (!root->persistent_) doomed.push_back(root.get());
    for (GameObject* object : doomed) TakeOut(*object);
}

void World::DestroyEverything() {
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_) doomed.push_back(root.get());
    for (GameObject* object : doomed) TakeOut(*object);
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    pendingAwake_.clear();
    Compact();
    graveyard_.clear();
    componentGraveyard_.clear();
}

void World::BeginBatch() {
    ++batchDepth_;
}

void World::EndBatch() {
    // A call without an open batch is ignored. An inner one lowers the depth, say from 2 to 1, and
    // returns; going from 1 to 0 runs the waiting hooks.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Held as Refs because one Awake may destroy a later entry, and pendingAwake_ is emptied first
    // because a hook may open a batch that fills it again.
    std::vector<Ref<Component>> pending(pendingAwake_.begin(), pendingAwake_.end());
    pendingAwake_.clear();
    for (const auto& ref : pending)
        if (Component* c = ref.Get(); c && c->owner_->activeInHierarchy()) Activate(*c);
}

bool World::Eligible(const Component& c, bool includeInactive) {
    if (c.destroying_) return false;
    return includeInactive || c.IsActiveAndEnabled();
}

void World::Register(Component* component) {
    component->serial_ = nextComponentSerial_++;
    // Serials only grow, so appending keeps components_ sorted, and a list that Enabled builds
    // from it starts out sorted too.
    components_.push_back(component);
    Refresh(*component);
}

std::size_t World::NextTypeSlot() {
    // One counter serves every World, so a World may meet slots out of order; Enabled grows the
    // vector and takes a null entry as not built yet.
    static std::size_t next = 0;
    return next++;
}

const std::vector<Component*>& World::Enabled(std::size_t slot,
                                              bool (*isA)(const Component&)) const {
    if (slot >= typeLists_.size()) typeLists_.resize(slot + 1);
    if (!typeLists_[slot]) {
        ++componentScans_;
        // The full scan happens once per type and Refresh keeps the list current afterwards. The
        // list lives on the heap, so the returned reference survives typeLists_ growing in the
        // middle of a phase.
        auto list = std::make_unique<TypeList>(TypeList{isA, {}});
        for (Component* c : components_)
            if (c && Eligible(*c, false) && isA(*c)) list->members.push_back(c);
        liveTypeLists_.push_back(list.get());
        typeLists_[slot] = std::move(list);
    }
    return typeLists_[slot]->members;
}

void World::Refresh(Component& c) {
    const bool eligible = Eligible(c, false);
    const auto bySerial = [](const Component* a, const Component* b) {
        return a->serial_ < b->serial_;
    };
    for (TypeList* list : liveTypeLists_) {
        auto& members = list->members;
        // Finds where c is or belongs: among serials 2, 5 and 9, a newly enabled 7 goes in before
        // 9. When nothing changed, no list is edited and listEdits_ stays as it was.
        auto it = std::lower_bound(members.begin(), members.end(), &c, bySerial);
        const bool present = it != members.end() && *it == &c;
        if (eligible && !present && list->isA(c)) {
            members.insert(it, &c);
            ++listEdits_;
        } else if (!eligible && present) {
            members.erase(it);
            ++listEdits_;
        }
    }
}

void World::RefreshTree(GameObject& object) {
    for (const auto& c : object.components_) Refresh(*c);
    for (const auto& child : object.children_) RefreshTree(*child);
}

void World::Activate(Component& c) {
    if (c.destroying_) return;
    if (batchDepth_ > 0) {
        // A component switched off and on within one batch must wait here only once.
        if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &c) == pendingAwake_.end())
            pendingAwake_.push_back(&c);
        return;
    }
    if (!c.awoken_) {
        // Both flags are set before their hooks, so a hook that toggles the component does not run
        // itself again. Awake needs no enabled_, but OnEnable does.
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed the component or switched its object off, and then OnEnable
        // must not follow.
        if (c.destroying_ || !c.owner_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

void World::Deactivate(Component& c) {
    // OnDisable answers an earlier OnEnable; a component still waiting for its batch gets neither.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void World::OnHierarchyActiveChanged(GameObject& object, bool nowActive) {
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (nowActive != object.activeInHierarchy()) return;  // a hook flipped it back
        // The lists change before the hook runs, so a hook that asks for enabled components
        // already gets the new state.
        Refresh(c);
        if (nowActive)
            Activate(c);
        else
            Deactivate(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_ && !child.destroying_) OnHierarchyActiveChanged(child, nowActive);
    }
}

void World::DropFromList(Component& c, std::size_t slot) {
    auto& members = typeLists_[slot]->members;
    const auto it = std::lower_bound(
        members.begin(), members.end(), &c,
        [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    if (it == members.end() || *it != &c) return;
    members.erase(it);
    ++listEdits_;
}

template <class Hook>
void World::RunPhase(std::size_t slot, bool (*isA)(const Component&), Hook hook) {
    const std::vector<Component*>& running = Enabled(slot, isA);
    const std::uint64_t newest = nextComponentSerial_;  // made during the phase: next frame
    for (size_t i = 0; i < running.size() && running[i]->serial_ < newest; ++i) {
        Component& c = *running[i];
        const std::uint64_t edits = listEdits_;
        hook(c);
        if (listEdits_ == edits) continue;
        // The list changed under us: go on after the component just run.
        const auto next = std::upper_bound(
            running.begin(), running.end(), c.serial_,
            [](std::uint64_t serial, const Component* other) { return serial < other->serial_; });
        // With serials 3, 5, 8 and 5 just run, a hook that removed 3 leaves 8 at index 1; i
        // becomes 0 and the loop's ++i makes it 1. If next is the first entry, 0 - 1 wraps round
        // and ++i brings it back to 0.
        i = static_cast<size_t>(next - running.begin()) - 1;
    }
}

void World::RunStart() {
    // No list edit since a pass that found nothing to start means no new candidates, so the scan
    // is skipped.
    if (listEdits_ == nothingToStartAt_) return;
    const std::uint64_t editsBefore = listEdits_;
    bool waiting = false;  // an enabled component not awoken yet (its batch is open)
    RunPhase(TypeSlot<Component>(), &AnyComponent, [&waiting](Component& c) {
        if (c.started_) return;
        if (!c.awoken_) {
            waiting = true;
            return;
        }
        c.started_ = true;
        c.Start();
    });
    // A waiting component gets its Awake without a list edit, so the mark may not be set while one
    // exists. Edits made by Start hooks also force another scan.
    if (!waiting && listEdits_ == editsBefore) nothingToStartAt_ = listEdits_;
}

void World::RunUpdate() {
    const std::size_t slot = TypeSlot<UpdateHooks>();
    const std::uint64_t pass = ++updatePass_;
    RunPhase(slot, &HasUpdate, [this, slot, pass](Component& c) {
        if (!c.started_ || c.skipsUntil_ > pass) return;
        c.Update();
        // Tested after the call, so the component has run at least once before it leaves this
        // list. The edit makes RunPhase look up its place again.
        if (c.noUpdate_) DropFromList(c, slot);
    });
}

void World::RunLateUpdate() {
    const std::size_t slot = TypeSlot<LateUpdateHooks>();
    RunPhase(slot, &HasLateUpdate, [this, slot](Component& c) {
        if (!c.started_) return;
        c.LateUpdate();
        if (c.noLateUpdate_) DropFromList(c, slot);
    });
}

void World::EndFrame() {
    // Destroy hooks may queue more destruction: keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Working on moved-out queues lets hooks add to the members without disturbing these
        // loops; the outer loop picks the additions up.
        auto objects = std::move(destroyQueue_);
        auto components = std::move(componentDestroyQueue_);
        destroyQueue_.clear();
        componentDestroyQueue_.clear();
        for (const auto& ref : components)
            if (Component* c = ref.Get()) TakeOut(*c);
        for (const auto& ref : objects)
            if (GameObject* o = ref.Get()) TakeOut(*o);
    }
    // Must come before the graveyards are cleared: it reads destroying_ through raw pointers that
    // would dangle afterwards.
    Compact();
    graveyard_.clear();
    componentGraveyard_.clear();
}

void World::TakeOut(GameObject& object) {
    if (object.destroying_) return;
    const bool wasActive = object.activeInHierarchy();
    // Set before any hook runs, so a nested destroy of this object returns at once. It also makes
    // the children below stay in children_, which keeps the index loop steady.
    object.destroying_ = true;
    if (wasActive) OnHierarchyActiveChanged(object, false);  // OnDisable for the subtree
    RefreshTree(object);  // whatever the hooks switched on meanwhile leaves the type lists
    // Children first, then this object's own components.
    for (size_t i = 0; i < object.children_.size(); ++i) TakeOut(*object.children_[i]);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        c.destroying_ = true;
        c.OnDestroy();
        c.MarkDead();
    }
    object.MarkDead();
    needsCompact_ = true;
    // Only the top of a destroyed subtree leaves its parent; the rest goes with it.
    if (!object.parent_ || !object.parent_->destroying_) {
        if (auto owned = Unlink(object)) graveyard_.push_back(std::move(owned));
    }
}

void World::TakeOut(Component& c) {
    if (c.destroying_) return;
    // OnDisable runs before the destroying_ mark, and OnDestroy after the component has left the
    // type lists.
    Deactivate(c);
    c.destroying_ = true;
    ++c.owner_->componentsVersion_;
    Refresh(c);
    c.OnDestroy();
    c.MarkDead();
    needsCompact_ = true;
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

std::unique_ptr<GameObject> World::Unlink(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// The component stays in the update list (taking it out and back costs more than passing it
// by); the pass only steps over it until its skipped passes are over.
void World::SkipUpdates(Component& c, int frames) {
    if (frames <= 0) return;
    // Called in pass 10 by the component's own Update with frames 2, this gives 13: passes 11 and
    // 12 are stepped over and 13 runs. A later call replaces the value, even with a shorter skip.
    c.skipsUntil_ =
        updatePass_ + static_cast<std::uint64_t>(std::min(frames, kMaxSkippedUpdates)) + 1;
}

void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(components_, [](Component* c) { return c == nullptr || c->destroying_; });
    std::erase_if(pendingAwake_, [](Component* c) { return c->destroying_; });
}

GameObject* World::FindByPath(std::string_view path) const {
    // For "a/b/c" the root must be named "a", and its Find gets "b/c". Roots may share a name, so
    // a failed search goes on to the next one.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& root : roots_) {
        if (root->destroying_ || root->name != head) continue;
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    // The first match in depth-first order wins; the walk cannot be stopped early and still visits
    // the rest.
    ForEachObject(
        [&](GameObject& o) {
            if (!found && o.tag == tag) found = &o;
        },
        false);
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& o) {
            if (o.tag == tag) out.push_back(&o);
        },
        false);
    return out;
}

namespace {
void Visit(GameObject& object, const std::function<void(GameObject&)>& visit,
           bool includeInactive) {
    // An inactive object hides its whole subtree, even children that are active themselves.
    if (object.IsDestroying() || (!includeInactive && !object.activeSelf())) return;
    visit(object);
    // Indexed with a fresh size each time, because visit may add children.
    for (size_t i = 0; i < object.children().size(); ++i)
        Visit(*object.children()[i], visit, includeInactive);
}
}  // namespace

void World::ForEachObject(const std::function<void(GameObject&)>& visit,
                          bool includeInactive) const {
    for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit, includeInactive);
}

size_t World::ObjectCount() const {
    size_t count = 0;
    // Counted by a walk on each call, so the cost grows with the tree; objects being destroyed are
    // left out.
    ForEachObject([&](GameObject&) { ++count; });
    return count;
}

}  // namespace engine
